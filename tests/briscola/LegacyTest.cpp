/*
 * Runs the older helpers of the game on the engine fixture, without a match: drawing numbers,
 * filling texts, local profiles and the multiplayer table layout. They are reached through
 * singletons and statics, so the draw test counts on a full bag when it starts.
 */
#include "briscola/CGlobalsBriscola.h"
#include "briscola/legacy/CSetLayoutBriscola.h"
#include "briscola/legacy/Lang.h"
#include "briscola/legacy/RandomGenerator.h"
#include "briscola/legacy/UserLocalData.h"
#include "briscola/legacy/Utilities.h"
#include "support/EngineTest.h"

#include <set>

namespace briscola {
namespace {

using LegacyTest = EngineTest;

TEST_F(LegacyTest, TheBagGivesEachNumberOnceAndItsLastOneLast) {
    std::set<int> drawn;
    for (int i = 0; i < 12; ++i)
        drawn.insert(RandomGenerator::Instance().GetRandomNumber().value());
    EXPECT_EQ(drawn.size(), 12);
    // Twelve distinct draws came first, so this is the thirteenth, and the fourteenth finds the
    // bag empty.
    EXPECT_EQ(RandomGenerator::Instance().GetRandomNumber(), 12);
    EXPECT_EQ(RandomGenerator::Instance().GetRandomNumber(), std::nullopt);
}

TEST_F(LegacyTest, TheOlderTextFunctionFillsItsKeyWithoutTranslatingIt) {
    // The replacements chain: [a] becomes [b], which then becomes Ada. The backslash and n turn
    // into a real line break.
    EXPECT_EQ(Lang::_L("YOUR_TURN\\n[a]", {{"[a]", "[b]"}, {"[b]", "Ada"}}), "YOUR_TURN\nAda");
}

TEST_F(LegacyTest, ALocalProfileTakesTheNameOfBriscolasUser) {
    CGlobalsBriscola::User = std::make_shared<DecoupledCUser>();
    CGlobalsBriscola::User->UserName = "Ada";
    EXPECT_TRUE(UserLocalData::CheckLocalProfile("7"));
    EXPECT_EQ(UserLocalData::GetSingleField("7", "username"), "Ada");
}

TEST_F(LegacyTest, TheOlderTableMovesACardBetweenEntriesAndKeepsItThereWhenTurned) {
    auto& table = Spawn<CSetLayoutBriscola>("Table");
    table.CreateTable(ORIENTATION::PORTRAIT, CSetLayout::ETableType::MultiPlayer);
    tester.Run(2);
    const auto x = [&](const char* entry) { return table.GetCardData(entry)->Object().Position().x; };

    table.AnimCard("card_user_1", "card_user_1", "card_desk_1", 0, 5, CardCallback::None, false, true);
    table.NearCar("card_user_1", true);
    tester.Run(1);
    // Each pass checks before it turns the table, so the moved card is seen in portrait first and
    // in landscape second.
    for (const ORIENTATION next : {ORIENTATION::LANDSCAPE_LEFT, ORIENTATION::PORTRAIT}) {
        EXPECT_FLOAT_EQ(x("card_user_1"), x("card_desk_1"));
        EXPECT_NEAR(x("card_user_2") + x("card_user_3"), 0, 0.001);
        EXPECT_GT(x("card_user_3"), 0);
        table.ChangeOrientation(next);
    }
}

} // namespace
} // namespace briscola
