/*
 * Checks the table definitions behind the stakes: how a code such as premium12 yields a name and
 * number, how the player's progress is merged into the list of tables, and how balances are
 * measured against a bet. ConfigTables is static, so a test installs its own list or value before
 * it asks a question.
 */
#include "cardtable/TestTable.h"

#include "cardtable/tables/Constants.h"
#include "engine/system/Localization.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

std::shared_ptr<DataTables> TableCalled(const char* code, int bet = 0, const char* extraBet = "") {
    return std::make_shared<DataTables>(code, 0, bet, 100, 0, "", 1, "", extraBet, 100, 100);
}

} // namespace

using Stakes = CardTableTest;

TEST_F(Stakes, ATableIsNamedByItsPremiumNumber) {
    EXPECT_EQ(TableCalled("premium1")->nameTable, "The Old Master");
    EXPECT_EQ(TableCalled("premium12")->NameKey(), "NAME_TABLE_PREMIUM_12");
    // Without digits after the prefix there is no premium number, and the table goes by the name
    // of the free one.
    EXPECT_EQ(TableCalled("premium")->PremiumIndex(), -1);
    EXPECT_EQ(TableCalled("premium")->NameKey(), "NAME_TABLE_FREE");

    EXPECT_FALSE(ConfigTables::GetCurrentTableType().isPremium);
    Shared::CGlobals::TYPE_TABLE_SINGLE = "premium3";
    EXPECT_EQ(ConfigTables::GetCurrentTableType().premiumType, 3);
    Shared::CGlobals::TYPE_TABLE_SINGLE = "x";
    EXPECT_EQ(ConfigTables::GetCurrentTableType().premiumType, 0);
}

TEST_F(Stakes, OnlyThePlayersProgressUnlocksATable) {
    GlobalsManager::Globals().SetTableData({{"premium1", {.gamesPlayed = 7, .isUnlocked = true}}});
    // The player's progress must be set before this call, which copies it into the tables.
    // premium2 has none and stays locked.
    ConfigTables::Initialize(TableList{TableCalled("premium2"), TableCalled("premium1")});
    EXPECT_FALSE(ConfigTables::ToArray().front()->isUnlocked);
    EXPECT_TRUE(ConfigTables::GetTableData("premium1")->isUnlocked);
    EXPECT_EQ(ConfigTables::GetTableData("premium1")->gamePlayed, 7);

    // Without a list the built-in tables return and premium1 is gone.
    ConfigTables::Initialize();
    EXPECT_EQ(ConfigTables::GetTableData("premium1"), nullptr);
    EXPECT_EQ(ConfigTables::GetTableData("free")->win, 3200);
}

TEST_F(Stakes, EachCurrencyThatFallsShortIsReported) {
    // Pieces are split at the bar and then at the equals sign; a third part, the x here, is
    // ignored.
    EXPECT_THAT(DataTables::Unpack("currency2=20=x|cookie|"),
                ElementsAre(Pair("", ""), Pair("cookie", ""), Pair("currency2", "20")));
    ConfigTables::Initialize(TableList{TableCalled("premium1", 500, "currency2=20")});
    const struct {
        // Bit 1 marks the bet of 500 and bit 2 the extra bet of 20, so 300 and 10 lack both and
        // give 3. An exact balance is enough, and a balance that is not listed is not reported as
        // lacking.
        std::vector<long long> balances;
        unsigned lacking;
    } cases[] = {{{300, 50}, 1}, {{800, 10}, 2}, {{300, 10}, 3}, {{500, 20}, 0}, {{800}, 0}, {{}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ConfigTables::GetInsufficientCurrencyType("premium1", c.balances), c.lacking);
}

TEST_F(Stakes, AnUnreadableRemoteDelayFallsBackToOneSecond) {
    const struct {
        const char* json;
        float delay;
    } cases[] = {{R"({"delayAvatarExpression": "2.5"})", 2.5F},
                 {R"({"delayAvatarExpression": 0.5})", 0.5F},
                 {"{}", 9},
                 {R"({"delayAvatarExpression": "soon"})", 1},
                 {"{", 1}};
    for (const auto& c : cases) {
        // The marker 9 tells the cases apart: a missing key leaves it untouched, while an
        // unreadable value or broken JSON sets 1.
        ConfigTables::delayAvatarExpression = 9;
        ConfigTables::UpdateRemoteConfig(c.json);
        EXPECT_EQ(ConfigTables::delayAvatarExpression, c.delay) << c.json;
    }
}

TEST_F(Stakes, TheCurrencyIconsAreMarkupThatLabelsKnow) {
    for (const auto& icons : {Constants::CURENCY_ICON_SPEND, Constants::CURRENCY_ICON_EARN}) {
        // A tag that the markup does not know would stay in the plain text and spoil the
        // comparison.
        for (const std::string icon : icons)
            EXPECT_EQ(engine::Markup::ToPlain(icon + "500"), "500");
    }
}
