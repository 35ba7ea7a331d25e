/*
 * Plays matches against the computer on a simulated table, mostly by taps and keys, and compares
 * the rules' state with what the layout shows. The fixture starts a match, AwaitTurn runs frames
 * until the player may throw, and PlayUntil carries the match on to a given throw or to its end.
 * Records collects the events that the controller reports, from which the tests check results and
 * saving. Several tests set static options such as the leader, the speed or the tables' difficulty
 * before starting, because the match is set up from them.
 */
#include "briscola/BriscolaTableTest.h"
#include "briscola/CGlobalsBriscola.h"
#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardtable/avatar/AnimationManager.h"
#include "cardtable/layout/CardTapInput.h"
#include "engine/system/Screen.h"
#include "engine/views/View.h"
#include "foundation/player/CGlobals.h"
#include "foundation/util/Util.h"
#include "ui/views/ViewModels.h"

namespace briscola {
namespace {

using SinglePlayerTest = BriscolaTableTest;
using enum EGameEventType;

int NumberOf(const DataMap& record, std::string_view key) {
    // The key must be in the record and hold an int; any other type makes the cast throw.
    return std::any_cast<int>(record.find(key)->second);
}

TEST_F(SinglePlayerTest, WholeMatchesPlayOutByTapsAtEveryLevelAndTable) {
    const struct {
        const char* table;
        const char* lastResults;
        int level;
    } cases[] = {{"free", "000", 1},     {"free", "001", 5},      {"free", "111", 10},
                 {"premium1", "001", 5}, {"premium2", "001", 10}, {"premium3", "000", 10}};
    // Settles the choice of level for two tables: with the same last results, premium1 at 0 plays
    // at level 5 and premium2 at 100 at level 10. It is static, hence the clearing at the end.
    CAIPlayerBriscola::forceHighTablePremiunDict = {{"premium1", 0}, {"premium2", 100}};
    Side leader = Side::Foe;
    for (const auto& match : cases) {
        SCOPED_TRACE(match.table);
        CGlobalsBriscola::LOCAL_LAST_3_MATCH_RESULT = match.lastResults;
        StartAgainstComputer(match.table);
        EXPECT_EQ(Game().OtherPlayer()->LEVEL, match.level);
        // The exchange yields the expected leader and stores the other side for the next case, so
        // the computer leads the first match and the lead then alternates.
        EXPECT_EQ(Match().turn, std::exchange(leader, Other(leader)));
        EXPECT_EQ(engine::Scene::Find<AnimationManager>() != nullptr, !CGlobalsBriscola::IsFreeTable());

        PlayUntil();
        ExpectTableShowsMatch();
        EXPECT_TRUE(Match().IsOver());
        EXPECT_TRUE(dynamic_cast<CAIPlayerBriscola*>(Game().OtherPlayer())->Known().seen.all());
        const auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
        EXPECT_EQ(result.ScorePlayer, Match().Points(Side::Player));
        // A full deck is worth 120 points, so a smaller sum would mean that a trick was not
        // counted.
        EXPECT_EQ(result.ScorePlayer + result.ScoreFoe, 120);
        ASSERT_EQ(Records(GameOver_SaveGame).size(), 1);
        // Recounted from the player's pile, independently of the counter that filled the record.
        const auto acesAndThrees = std::ranges::count_if(
            Match().piles.player, [](Card card) { return card.value == kAce || card.value == kThree; });
        EXPECT_EQ(NumberOf(Records(GameOver_SaveGame)[0], "SCOPATAKEN"), acesAndThrees) << "as the profile counts";
        EXPECT_EQ(resultsOpened, 1);
    }
    CAIPlayerBriscola::forceHighTablePremiunDict.clear();
}

TEST_F(SinglePlayerTest, TheComputersFirstLeadComesOnceTheDealIsDoneAndFollowsTheSpeedSetting) {
    // Six cards dealt one unit apart, and 0.3 s more; the unit is 0.39 s at the normal speed.
    constexpr double kNormalLead = 6 * 0.39 + 0.3;
    constexpr double kFrame = 1.0 / 60;
    std::vector<double> leads;
    for (const int speed : {0, 1, 2}) {
        SCOPED_TRACE(speed);
        CSetLayoutBase::SetAnimationSpeed(speed);
        // The computer has to lead, as its first throw is what ends the measurement.
        CGlobalsBriscola::START_HAND_PLAYER_SINGLE = false;
        StartAgainstComputer();
        double seconds = 0;
        // Time advances frame by frame, which makes a reading exact to about one frame. The limit
        // of five seconds turns a lead that never comes into a failure instead of an endless loop.
        for (; Match().ThrownCards() == 0 && seconds < 5; seconds += kFrame)
            tester.Run(kFrame);
        ASSERT_EQ(Match().ThrownCards(), 1);
        ASSERT_EQ(Match().hands.foe.size(), 2U) << "the computer was to lead";
        leads.push_back(seconds);
    }
    CSetLayoutBase::SetAnimationSpeed(1);
    // 6 * 0.39 + 0.3 is 2.64 s, and two frames of tolerance allow about 0.03 s either way.
    EXPECT_NEAR(leads[1], kNormalLead, 2 * kFrame);
    EXPECT_GT(leads[0], leads[1] + 0.2) << "slow";
    EXPECT_LT(leads[2], leads[1] - 0.2) << "fast";
}

TEST_F(SinglePlayerTest, TheKeysPlayTheHandFromLeftToRightOnlyWhileATapWould) {
    const auto input = [] { return engine::Scene::Find<CardTapInput>(); };
    // Sorts by screen position, because the keys count from the left while the order of cardsUser
    // need not follow it.
    const auto fromLeft = [this] {
        std::vector<std::pair<float, std::string>> cards;
        for (const CardRef& card : Layout().cardsUser)
            cards.emplace_back(card->CanvasRect().x, card->cardName);
        std::ranges::sort(cards);
        std::vector<std::string> names;
        for (const auto& card : cards)
            names.push_back(card.second);
        return names;
    };
    StartAgainstComputer();
    ASSERT_TRUE(AwaitTurn());
    std::vector<std::string> hand = fromLeft();
    ASSERT_EQ(hand.size(), 3);

    tester.Key("2");
    EXPECT_EQ(std::ranges::count(NamesOf(Layout().cardsUser), hand[1]), 0);
    const int thrown = Match().ThrownCards();
    tester.Key("1");
    EXPECT_EQ(Match().ThrownCards(), thrown) << "a locked hand throws nothing at once";
    // It keeps the digit for the turn: once the hand has drawn, a card leaves it without another key.
    const std::vector<std::string> kept = NamesOf(Layout().cardsUser);
    // The hand is already down to two, so the size alone proves nothing. Two cards that differ
    // from the kept ones mean that one was drawn and another thrown.
    ASSERT_TRUE(tester.RunUntil([&] {
        const std::vector<std::string> now = NamesOf(Layout().cardsUser);
        return now.size() == 2 && now != kept;
    })) << "the digit pressed before the turn was lost";

    ASSERT_TRUE(AwaitTurn());
    hand = fromLeft();
    // With no card focused yet, Right starts at the leftmost; Left from there wraps round to the
    // third card.
    tester.Key("Right");
    EXPECT_EQ(input()->KeyFocus()->cardName, hand[0]);
    tester.Key("Left");
    EXPECT_EQ(input()->KeyFocus()->cardName, hand[2]) << "the ring goes round";
    EXPECT_NE(input()->KeyFocus()->Object().FindDescendant("keyFocus"), nullptr) << "the ring is drawn";

    // A control that Tab reaches takes the ring, and an arrow brings it back.
    engine::View& bar = Spawn<engine::View>("Bar", engine::Route{"Test", "Bar"}, "engine/Kit/View.qml");
    // The bar must let input through and draw no backdrop, or it would cover the table like the
    // view further down and the arrow could not bring the ring back.
    bar.Root().Set("blocksInput", false);
    bar.Root().Set("backdrop", "");
    bar.Root().Create("engine/Kit/Button.qml", {{"objectName", "settings"}});
    bar.InstantShow();
    tester.Key("Tab");
    EXPECT_EQ(input()->KeyFocus(), nullptr) << "one ring at a time";
    tester.Key("Right");
    EXPECT_EQ(input()->KeyFocus()->cardName, hand[0]);
    bar.InstantHide();

    // A view over the table takes the keys away from it.
    engine::View& cover = Spawn<engine::View>("Cover", engine::Route{"Test", "Cover"}, "engine/Kit/Page.qml");
    cover.InstantShow();
    tester.Run(0.1);
    EXPECT_EQ(input()->KeyFocus(), nullptr);
    // Neither the throw key nor a digit may reach the table under the cover, so the hand stays as
    // it was.
    tester.Key("space");
    tester.Key("3");
    EXPECT_EQ(fromLeft(), hand);
    cover.InstantHide();
    tester.Run(0.1);
    // The ring's card from before the cover was hand[0], and that is the one space throws.
    tester.Key("space");
    EXPECT_EQ(std::ranges::count(NamesOf(Layout().cardsUser), hand[0]), 0);
}

TEST_F(SinglePlayerTest, TheBannerCallsATurnOnlyOnceTheCardsHaveLanded) {
    WatchTurnBanner();
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        StartAgainstComputer();
        while (AwaitTurn() && Match().ThrownCards() < 8) {
            // Leaves the banner time to appear before the tap ends the turn.
            tester.Run(1.5);
            TapCard(Util::GetRandomItem(Match().hands.player));
        }
        // Without this the next check would also pass if the banner never showed at all.
        EXPECT_GT(bannerFrames, 0);
        EXPECT_EQ(bannerFramesWhileMoving, 0) << "the banner was up during a deal or a draw";
        // The second match starts on a table already in use, so it is counted from zero.
        bannerFrames = bannerFramesWhileMoving = 0;
    }
}

TEST_F(SinglePlayerTest, TheEndIsReportedAndSavedOnceWithTheExperienceOfItsResult) {
    // A win scores its margin, 71 - 49 = 22; a loss and a tie score 0.
    const struct {
        int mine, theirs;
        EGameEventType event;
        GameResult result;
        int score, experience;
    } cases[] = {{71, 49, GameOver_PlayerWin, GameResult::Win, 22, 142},
                 {59, 61, GameOver_PlayerLost, GameResult::Lost, 0, 29},
                 {60, 60, GameOver_PlayerTie, GameResult::Tie, 0, 0}};
    ::CGlobals::EXP_SINGLE = 20;
    ::CGlobals::EXP_LOSE = 5;
    for (const auto& end : cases) {
        StartAgainstComputer();
        PlayUntil(1);
        const MatchState before = Match();
        // A throw is under way when the end is announced, so the match has work pending that must
        // not carry it further.
        TapCard(Match().hands.player[0]);
        controller->GameOver(end.mine, end.theirs);
        // A second end with another result must change nothing: the checks below still expect the
        // first one, reported and saved once.
        controller->GameOver(120, 0);
        tester.Run(10);

        // At most the tapped card may be added. Anything more would mean that play went on after
        // the end.
        EXPECT_LE(Match().ThrownCards(), before.ThrownCards() + 1);
        EXPECT_EQ(Records(end.event).size(), 1);
        ASSERT_EQ(Records(GameOver_SaveGame).size(), 1);
        const DataMap saved = Records(GameOver_SaveGame)[0];
        EXPECT_EQ(NumberOf(saved, "WON"), end.result == GameResult::Win ? 1 : 0);
        EXPECT_EQ(NumberOf(saved, "SCORE"), end.score);
        EXPECT_EQ(controller->GetScoreData()->resultData,
                  (GameResultData{end.result, end.mine, end.theirs, 0, end.experience}));
        EXPECT_EQ(resultsOpened, 1);
        EXPECT_EQ(UIViewExtensions::GetViewModel<WinLoseViewModel>().CurrencyGained, -1) << "there is no backend";
    }
}

TEST_F(SinglePlayerTest, OnlyATapOnTheOwnHandOnTheOwnTurnThrows) {
    StartAgainstComputer();
    tester.Run(2.5);
    // At normal speed the computer's lead is due after about 2.6 s, so at 2.5 s this tap comes
    // before the player's turn.
    TapCard(Match().hands.player[0]);
    ASSERT_TRUE(AwaitTurn());
    TapCard(*Layout().cardsFoe[0]);
    TapCard(*Layout().OnDesk(Side::Foe)[0]);
    // The press ends on another card, which makes it a drag and not a tap.
    tester.Drag(Layout().cardsUser[0]->CanvasRect().Centre(), Layout().cardsUser[1]->CanvasRect().Centre());

    controller->PauseGame();
    // A tap during the pause must be dropped, not kept for later; the second after resuming would
    // bring it out.
    TapCard(Match().hands.player[0]);
    controller->ResumeGame();
    tester.Run(1);
    // The one card thrown is the computer's lead, so none of the attempts above counted.
    EXPECT_EQ(Match().ThrownCards(), 1);
    EXPECT_TRUE(Layout().turnIndicator->Object().IsActiveSelf());

    // A copy, because the match's own hand changes with the first throw and hand[1] would then
    // name another card.
    const Cards hand = Match().hands.player;
    TapCard(hand[0]);
    // The turn passed with the first tap, so the count goes from 1 to 2 and no further.
    TapCard(hand[1]);
    EXPECT_EQ(Match().ThrownCards(), 2);
    EXPECT_FALSE(Layout().turnIndicator->Object().IsActiveSelf());
}

TEST_F(SinglePlayerTest, AMatchStoppedMidTrickLeavesNothingToTheNextOnTheSameTable) {
    // With the player leading, one tap leaves a trick half done and the computer's answer pending.
    CGlobalsBriscola::START_HAND_PLAYER_SINGLE = true;
    StartAgainstComputer();
    ASSERT_TRUE(AwaitTurn());
    TapCard(Match().hands.player[0]);
    Game().StopGame();
    EXPECT_FALSE(Game().DescribeTable());

    controller->StartGame({});
    controller->ContinueStartGame();
    tester.Run(2);
    // Two seconds are too short for a new lead, so a throw here could only be left over from the
    // stopped match.
    EXPECT_EQ(Match().ThrownCards(), 0);
    PlayUntil();
    EXPECT_TRUE(Match().IsOver());
    EXPECT_EQ(Records(GameOver_SaveGame).size(), 1);
}

TEST_F(SinglePlayerTest, TheMatchWaitsWhileTheCharacterGloatsOverAGoodTrickButNotOverTheLast) {
    // Longer than the two seconds allowed below, so a wait for the character can be told from a
    // normal trick.
    ConfigTables::delayAvatarExpression = 3;
    StartAgainstComputer("premium1");
    int gloats = 0;
    while (!Match().IsOver() && !HasFailure()) {
        const int foePoints = Match().Points(Side::Foe);
        ASSERT_TRUE(AwaitTurn());
        TapCard(Match().hands.player[0]);
        ASSERT_TRUE(tester.RunUntil([this] { return Game().state == STATES::WAIT_HANDWIN; }));
        // Six points is the lowest step that brings a reaction. The last trick is excluded, as the
        // match must end without that wait.
        const bool gloating = Match().Points(Side::Foe) - foePoints >= 6 && !Match().IsOver();
        // RunUntil gives false when its time runs out, so the state must still be the same after
        // two seconds exactly when the character gloats.
        EXPECT_EQ(tester.RunUntil([this] { return Game().state != STATES::WAIT_HANDWIN; }, 2), !gloating);
        gloats += gloating ? 1 : 0;
    }
    // Ensures that the waiting branch was met at least once in the match.
    EXPECT_GT(gloats, 0);
}

TEST_F(SinglePlayerTest, ThePointsCanBeHiddenWithoutTheDecksCount) {
    const auto shown = [this](int counter) { return Layout().points.at(counter)->Object().IsActiveSelf(); };
    GlobalsManager::Settings().SettingsData.tablePointsEnabled = false;
    StartAgainstComputer();
    EXPECT_FALSE(shown(CSetLayoutBase::POINT_USER) || shown(CSetLayoutBase::POINT_FOE));
    EXPECT_TRUE(shown(CSetLayoutBase::POINT_COUNTER));
    // An explicit call shows both counters even though the setting is still off.
    controller->ShowPoints(true);
    EXPECT_TRUE(shown(CSetLayoutBase::POINT_USER) && shown(CSetLayoutBase::POINT_FOE));
}

/// Every card lies on the screen, clear of the top bar and of the advert banner, and the hand is large and uncovered:
/// a quarter of an upright screen's width, or of a wide one's height.
void ExpectCardsClearOfTheBars(const CSetLayoutBriscolaSingle& layout) {
    constexpr float kTopBar = 64;
    constexpr float kAdvertBanner = 50;
    const engine::Vec2 canvas = engine::Screen::CanvasSize();
    for (const CardRef& card : CardsUnder(&layout.LayoutContainer())) {
        const engine::Rect rect = card->CanvasRect();
        // Both edges are checked on each axis, with the bars' heights taken off the top and the
        // bottom.
        EXPECT_TRUE(rect.x >= 0 && rect.x + rect.width <= canvas.x && rect.y >= kTopBar &&
                    rect.y + rect.height <= canvas.y - kAdvertBanner)
            << card->SlotName();
    }
    for (const CardRef& card : layout.cardsUser) {
        const engine::Rect rect = card->CanvasRect();
        // The shorter side of the canvas is the measure in both cases, divided by four.
        EXPECT_GE(canvas.x > canvas.y ? rect.height : rect.width, (canvas.x > canvas.y ? canvas.y : canvas.x) / 4);
        for (const CardRef& other : layout.cardsUser) {
            const engine::Rect next = other->CanvasRect();
            // A card is compared with itself too, hence the first condition. For the rest, one
            // must end before the other begins, whichever is further left.
            EXPECT_TRUE(card == other || rect.x + rect.width <= next.x || next.x + next.width <= rect.x)
                << card->cardName << " and " << other->cardName;
        }
    }
}

TEST_F(SinglePlayerTest, OnEveryScreenTheCardsKeepClearOfTheBarsAndTheHandIsLargeAndUncovered) {
    for (const auto& [width, height] : {std::pair{450, 900},
                                        {360, 780},
                                        {450, 800},
                                        {768, 1024},
                                        {660, 1000},
                                        {1280, 800},
                                        {1920, 1080},
                                        {1024, 768}}) {
        Resize(width, height);
        // The empty name picks an online match instead, started as player 2, who leads.
        for (const char* table : {"free", "premium1", ""}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " " << table);
            *table ? StartAgainstComputer(table) : StartOnline(2, OrderedDeck());
            ASSERT_TRUE(AwaitTurn());
            EXPECT_EQ(Layout().getCurrentOrientation() == ORIENTATION::PORTRAIT, width < height);
            ExpectCardsClearOfTheBars(Layout());
        }
    }
}

TEST_F(SinglePlayerTest, AMatchPlaysOnWhileItsWindowTurnsWideAndBack) {
    StartAgainstComputer();
    PlayUntil(6);
    for (const auto& [width, height] : {std::pair{1280, 800}, {450, 900}, {1024, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The window changes under a running match; nothing is restarted.
        tester.Resize(width, height);
        ASSERT_TRUE(AwaitTurn());
        // Gives the cards time to reach their new places before they are measured.
        tester.Run(1);
        EXPECT_EQ(Layout().getCurrentOrientation() == ORIENTATION::PORTRAIT, width < height);
        ExpectTableShowsMatch();
        ExpectCardsClearOfTheBars(Layout());
        // Eight more throws between the turns, so each new size meets the match at a later stage.
        PlayUntil(Match().ThrownCards() + 8);
    }
    PlayUntil();
    EXPECT_TRUE(Match().IsOver());
    EXPECT_EQ(Match().Points(Side::Player) + Match().Points(Side::Foe), 120);
}

} // namespace
} // namespace briscola
