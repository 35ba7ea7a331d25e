/*
 * Seats an animated opponent at a running table, triggers reactions on it and reads the result
 * back from the puppet's properties, the speech state and the mute button. The fixture starts the
 * table before the avatar, because the avatar lives in the match's opponent container. Reactions
 * play out while the tester runs time, so a test triggers one first and looks after a measured
 * wait. The language setting and the mute preference are shared state that reaches beyond one
 * avatar.
 */
#include "cardtable/TestTable.h"

#include "cardtable/avatar/AnimationManager.h"
#include "cardtable/avatar/LipSync.h"
#include "cardtable/avatar/LipSyncAdapter.h"
#include "cardtable/avatar/MuteCharacter.h"
#include "engine/io/Preferences.h"

#include <set>

using testing::ElementsAre;

class Avatar : public CardTableTest {
protected:
    // The pointer is dereferenced unchecked, so the table code must be one for which CreateOnTable
    // returns an avatar.
    AnimationManager& Seat(const char* table) {
        StartTable();
        return *AnimationManager::CreateOnTable(*Match().OpponentContainer(), table);
    }

    void React(Animations reaction) { avatar.DoAnimation(reaction, true, 1.4F, 1); }
    std::string Shown(const char* property) const { return avatar.Puppet().Get(property).AsText(); }
    static void SpeakItalian() { GlobalsManager::Settings().SettingsData.language = "Italian"; }

    AnimationManager& avatar = Seat("premium1");
};

TEST_F(Avatar, AGestureEndsInIdleCountedFromTheLastReactionButADefeatStays) {
    React(Animations::ScopaFatta);
    EXPECT_TRUE(avatar.IsAudible());
    // The second reaction starts at 1 s, so 1.4 s counted from it end at 2.4 s: Lost7 still shows
    // at 2 s, although the first wait would have ended at 1.4 s, and Idle is back by 2.5 s.
    tester.Run(1);
    React(Animations::Lost7);
    tester.Run(1);
    EXPECT_EQ(Shown("reaction"), "Lost7");
    tester.Run(0.5);
    EXPECT_EQ(Shown("reaction"), "Idle");

    React(Animations::Lost7);
    React(Animations::Defeated);
    tester.Run(3);
    EXPECT_EQ(Shown("reaction"), "Defeated");
    EXPECT_FALSE(tester.CanTap("avatar_premium1/mute"));
}

TEST_F(Avatar, EveryVariantPlaysOnceInACycleWithTheLastOneLast) {
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<int> played;
        for (int i = 0; i < 3; ++i) {
            React(Animations::ScopaFatta);
            played.push_back(avatar.Puppet().Get("variant").AsInt());
        }
        // The first two variants may swap, but variant 2 closes each cycle. The same avatar plays
        // all five cycles, so its place in the cycle must carry over correctly.
        EXPECT_THAT(played, testing::AnyOf(ElementsAre(0, 1, 2), ElementsAre(1, 0, 2)));
    }
}

TEST_F(Avatar, InItalianTwoReactionsOutOfThreeAreSpokenWithMovingLips) {
    React(Animations::Taken7);
    EXPECT_FALSE(avatar.Speech().IsSpeaking());

    SpeakItalian();
    std::vector<bool> spoke;
    for (int i = 0; i < 4; ++i) {
        React(Animations::Taken7);
        std::set<std::string> mouths;
        tester.RunUntil([&] {
            mouths.insert(Shown("mouth"));
            return !avatar.Speech().IsSpeaking();
        });
        // A silent reaction meets the condition at the first look and leaves one shape in the set,
        // so more than three distinct shapes prove that the lips moved.
        spoke.push_back(mouths.size() > 3);
        EXPECT_EQ(Shown("mouth"), "");
        EXPECT_TRUE(avatar.Speech().LegacyHeadVisibility());
    }
    EXPECT_THAT(spoke, ElementsAre(true, true, false, true));
}

TEST_F(Avatar, TheVictorySentenceRepeatsUntilItIsStopped) {
    SpeakItalian();
    React(Animations::Victory);
    tester.RunUntil([&] { return !avatar.Speech().IsSpeaking(); });
    EXPECT_EQ(avatar.Puppet().Get("idleVariant").AsInt(), 5);
    // The pause between repeats must last more than 4.9 s and at most 5.9 s. The 6 s wait after
    // the stop below is longer than that, so a repeat that was still pending would be noticed.
    tester.Run(4.9);
    EXPECT_FALSE(avatar.Speech().IsSpeaking());
    EXPECT_TRUE(tester.RunUntil([&] { return avatar.IsAudible(); }, 1));

    tester.RunUntil([&] { return !avatar.Speech().IsSpeaking(); });
    LipSyncAdapter::Instance->StopAllAnimations();
    EXPECT_FALSE(tester.RunUntil([&] { return avatar.Speech().IsSpeaking(); }, 6));
}

TEST_F(Avatar, TheMuteButtonSilencesItAtOnceAndIsRemembered) {
    // The fallback is -1, so reading 0 shows that the preference was already stored when the
    // avatar was seated.
    EXPECT_EQ(engine::Preferences::GetInt(MuteCharacter::IS_MUTED_PREFS_KEY, -1), 0);
    avatar.DoAnimation(static_cast<int>(Animations::ScopaFatta));
    ASSERT_TRUE(tester.RunUntil([&] { return avatar.IsAudible(); }, 1));
    ASSERT_TRUE(tester.Tap("avatar_premium1/mute"));
    EXPECT_FALSE(avatar.IsAudible());

    AnimationManager& next = Seat("premium3");
    EXPECT_TRUE(next.Puppet().Get("underGlass").AsBool());
    next.DoAnimation(Animations::Taken7, true, 1.4F, 1);
    EXPECT_FALSE(next.IsAudible());
    tester.Run(2);
    // The mute is still on; the two trailing arguments are what make this reaction audible.
    next.DoAnimation(Animations::Taken7, true, 1.4F, 1, false, true);
    EXPECT_TRUE(next.IsAudible());
}

TEST_F(Avatar, InAViewItFillsItsPlaceAndGoesWithItsOwner) {
    const engine::Item place = engine::Item::Of(engine::Layer::Views);
    const size_t before = place.Children().size();
    engine::SceneObject& owner = engine::Scene::Create("result");
    EXPECT_EQ(AnimationManager::CreateInView(owner, place, "free"), nullptr);
    EXPECT_EQ(AnimationManager::CreateInView(owner, place, "../texts/cardtable"), nullptr);
    EXPECT_EQ(AnimationManager::CreateInView(owner, place, "premium2")->Puppet().Size(), place.Size());
    // The avatar's item is a child of the place, not of the owner, so its removal has to be tied
    // to the owner explicitly.
    owner.Destroy();
    tester.Run(0.1);
    EXPECT_EQ(place.Children().size(), before);
}

TEST(LipSync, WalksEvenlyThroughTheLettersWithHalvesGoingToTheEvenOne) {
    const struct {
        double time;
        const char* letter;
    } cases[] = {{0, "0"}, {0.2, "e"}, {0.5, "2"}, {1, "È"}, {1.5, "8"}, {2, "9"}, {9, "9"}};
    // The index is time / duration * length, rounded half to even and capped at the last letter:
    // 0.5 s gives 2.5 and so 2, 1.5 s gives 7.5 and so 8, and 2 s gives 10, capped to 9.
    for (const auto& c : cases)
        EXPECT_EQ(LipSync::NormalizeChar(LipSync::GetCharAtPoint("0é234È6789", c.time, 2)), c.letter) << c.time;
}
