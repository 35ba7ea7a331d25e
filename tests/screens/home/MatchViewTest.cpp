/*
 * Plays matches from the home page and checks what surrounds the cards: the prize selector, the
 * question before leaving, the settings, the connection popups, the summary and the exclamations.
 * Each test begins with LaunchAndGoHome, which fixes the selector's outcome and empties the record
 * of events. Hands are not played out: EndHand passes the scores to GameOver and waits for the
 * summary. Much of the state is static, such as GameManager::CoinsWon and the time scale, so the
 * tests reset it or check that it was put back.
 */
#include "engine/core/Time.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "screens/home/HomeTest.h"
#include "screens/match/GameSingleScreen.h"
#include "ui/views/ViewModels.h"

using engine::Flow::ActiveNode;
using platform::Network;

namespace {

class MatchViewTest : public HomeTest {
protected:
    /// The backend's selector always stops on its fourth row, which doubles the prize.
    void LaunchAndGoHome(Edition::Game game = Edition::Game::Briscola) {
        // Only one weight is above 0, so the draw has a single outcome: 200 percent of the usual
        // 3200 is the 6400 that the prize test expects.
        Launch(game, R"({"selector": [{"percent": 100, "weight": 0}, {"percent": 125, "weight": 0},
            {"percent": 150, "weight": 0}, {"percent": 200, "weight": 1}, {"percent": 300, "weight": 0}]})");
        GoHome();
        // Drops what was heard on the way home, so that tests can compare the whole list. The list
        // of game ids is not emptied here.
        app.heard.clear();
    }

    void StartMatch() {
        Press("HomePage/play");
        ASSERT_TRUE(WaitForDeal());
        tester.Run(5);
    }

    // Back only raises the question; the popup's "cancel" button is the one that leaves the match.
    void Quit() {
        Press("TopBar/back");
        Press("PopupRequester/cancel");
    }

    /// Before any card is taken, so that these are the totals.
    void EndHand(int playerScore, int foeScore) {
        // Callers may come here straight after the start signal, before the match runs, so the
        // wait is needed before GameOver.
        ASSERT_TRUE(tester.RunUntil(GameManager::IsMatchRunning));
        match->GameOver(playerScore, foeScore);
        ASSERT_TRUE(tester.RunUntil([] { return ActiveNode() == "EndMatch"; }));
        tester.Run(0.5);
    }

    bool ShowsRow(std::string_view name) const { return engine::View::Named("EndMatch")->Find(name).IsVisible(); }
};

TEST_F(MatchViewTest, ThePrizeIsTheBackendsOrElseTheTablesUsualOne) {
    LaunchAndGoHome();
    for (const auto& [network, prize] :
         {std::pair{Network::Up, 6400}, {Network::Silent, 3200}, {Network::Down, 3200}}) {
        cloud->Link().SetNetwork(network);
        // The value is static and keeps the last round's prize. Without the reset, the third round
        // would pass on the 3200 left by the second.
        GameManager::CoinsWon = 0;
        StartMatch();
        EXPECT_EQ(GameManager::CoinsWon, prize);
        Quit();
    }
}

TEST_F(MatchViewTest, NothingOfTheSelectorOutlivesItsMatch) {
    LaunchAndGoHome();
    // While the backend is asked, while the column rolls, and while the prize is shown.
    for (const double seconds : {0.0, 1.0, 2.5}) {
        // Sent as a signal and not with Press, which runs half a second itself and would spoil the
        // 0.0 case.
        engine::Flow::Send("Homepage", "StartGameSingle");
        if (seconds > 0)
            tester.Run(seconds);
        // Leaves and starts again with no frame between, so that anything left of the first
        // selector would act on the second match.
        engine::Flow::Send("UI", "HomePage");
        engine::Flow::Send("Homepage", "StartGameSingle");
        tester.Run(3);
        EXPECT_FALSE(GameManager::instance->DescribeTable()) << "dealt early after " << seconds;
        // Set to zero before leaving; the 6 seconds after it give a late prize time to show
        // itself.
        GameManager::CoinsWon = 0;
        GoHome();
        tester.Run(6);
        EXPECT_EQ(GameManager::CoinsWon, 0);
        EXPECT_FALSE(GameManager::instance);
    }
}

TEST_F(MatchViewTest, LeavingAsksFirstAndHoldsTheMatchMeanwhile) {
    LaunchAndGoHome();
    StartMatch();
    // The first back opens the question and stops the clock, and the second closes it again
    // without leaving.
    tester.Back();
    tester.Run(0.5);
    EXPECT_EQ(engine::Time::Scale(), 0);
    tester.Back();
    tester.Run(0.5);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(ActiveNode(), "GameSingle");

    Quit();
    EXPECT_EQ(ActiveNode(), "HomePage");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(GameManager::instance);
    EXPECT_FALSE(GlobalsManager::Settings().isUserPlaying);
    EXPECT_EQ(app.heard, (Lines{"start free 0 0", "end free interrupt"}));
}

TEST_F(MatchViewTest, AMatchLeftWhileTheBackendChoosesItsPrizeIsReportedUnderItsOwnId) {
    LaunchAndGoHome();
    StartMatch();
    Quit();
    // The backend is silent, so the new table waits for the selector's row when the player leaves.
    cloud->Link().SetNetwork(Network::Silent);
    engine::Flow::Send("Homepage", "StartGameSingle");
    tester.Run(1);
    ASSERT_TRUE(engine::View::Named("GameSingle")->Find("selectorWait").IsVisible());
    Quit();
    // The second match has an end but no start, because it was left before its table was dealt.
    EXPECT_EQ(app.heard, (Lines{"start free 0 0", "end free interrupt", "end free interrupt"}));
    // In turn: the start and end of the first match, then the end of the second. The first two
    // must agree and the third must differ.
    ASSERT_EQ(app.gameIds.size(), 3U);
    EXPECT_EQ(app.gameIds[1], app.gameIds[0]);
    EXPECT_NE(app.gameIds[2], app.gameIds[0]) << "the second match was reported as the first";
    EXPECT_THAT(app.gameIds[2], testing::StartsWith("sp-"));
}

TEST_F(MatchViewTest, AMatchThatEndsUnderTheQuestionLeavesTheClockRunning) {
    LaunchAndGoHome();
    StartMatch();
    Press("TopBar/back");
    // Goes home by signal and leaves the question unanswered, so neither of its buttons gets to
    // restart the clock it stopped.
    GoHome();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());
}

TEST_F(MatchViewTest, TheSettingsLieOverTheRunningMatch) {
    LaunchAndGoHome();
    StartMatch();
    const auto before = GameManager::instance->DescribeTable();
    EXPECT_FALSE(tester.CanTap("TopBar/coinsShop")) << "the shop would end the match";
    Press("TopBar/settings");
    EXPECT_EQ(ActiveNode(), "Settings");
    // From the settings, back returns to the match without the question, so no popup may be open
    // afterwards.
    Press("TopBar/back");
    EXPECT_EQ(ActiveNode(), "GameSingle");
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());
    EXPECT_EQ(GameManager::instance->DescribeTable(), before);
}

TEST_F(MatchViewTest, AConnectionPopupGivesWayToTheNextAndEndsWithAReceivedTurn) {
    LaunchAndGoHome();
    StartMatch();
    // The match was dealt for a single player; the flag is cleared before the popups about an
    // opponent's connection are tried.
    HandleNetwork::SINGLE_PLAYER = false;
    match->WaitForFoePopup(true);
    match->PopupNetworkError();
    tester.Run(0.5);
    // Two popups were asked for and one is open: the second took the first one's place.
    EXPECT_EQ(engine::Popup::Open().size(), 1U);
    match->CheckNetworkPopup();
    tester.Run(0.5);
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());

    match->PopupFoeDisconnected();
    tester.Run(0.5);
    Press("PopupSingleButton/confirm");
    EXPECT_EQ(ActiveNode(), "Multiplayer");
    EXPECT_TRUE(CardTapInput::ENABLE_INPUT_GENERAL);
}

TEST_F(MatchViewTest, TheNoticeThatTheMatchIsYoursStartsTheClockAgainWhenAnotherPopupClosesIt) {
    LaunchAndGoHome();
    StartMatch();
    HandleNetwork::SINGLE_PLAYER = false;
    match->PopupFoeLeftMatchIsYours();
    tester.Run(0.5);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Closes the notice without its button, so restarting the clock cannot depend on the button
    // being pressed.
    match->CheckNetworkPopup();
    tester.Run(0.5);
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());
    EXPECT_EQ(engine::Time::Scale(), 1) << "the table would stay stopped for good";
}

TEST_F(MatchViewTest, AScopaMatchCarriesItsTotalsThroughTheSummary) {
    LaunchAndGoHome(Edition::Game::Scopa);
    GlobalsManager::Globals().SetPointsType("LONG");
    GlobalsManager::Globals().SetGameType("napola");
    Press("HomePage/play");
    // The play button is pressed without StartMatch, as EndHand itself waits until the match runs.
    EndHand(7, 3);
    EXPECT_TRUE(ShowsRow("napolaRow"));
    EXPECT_FALSE(ShowsRow("rebelloRow"));
    EXPECT_TRUE(ShowsRow("pastRow"));

    Press("EndMatch/nextHand");
    ASSERT_TRUE(WaitForDeal());
    EXPECT_EQ(app.heard, Lines{"start free 0 0"}) << "no second selector";
    // The 7 of the first hand is handed to the second, which starts from the running total and not
    // from 0.
    EXPECT_EQ(match->TableController().LastStart().PreviousScorePlayer, 7);

    // A tie at 22 leads to another hand through the tiebreak button. At 22 to 25 the match is
    // decided, so back goes on to the result.
    EndHand(22, 22);
    Press("EndMatch/tiebreak");
    EndHand(22, 25);
    tester.Back();
    EXPECT_EQ(ActiveNode(), "WinLose") << "the back key must not deal a match without its stake";
    const auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    EXPECT_EQ(std::pair(result.ScorePlayer, result.ScoreFoe), std::pair(22, 25));
}

TEST_F(MatchViewTest, ASingleHandHasNoRunningTotalsAndTheOpponentSulksOnlyWhenBehind) {
    LaunchAndGoHome(Edition::Game::Scopa);
    Shared::CGlobals::TYPE_TABLE_SINGLE = "premium2";
    const auto portrait = [] { return engine::View::Named("EndMatch")->Find("foePortrait").Get("name").AsText(); };
    engine::Flow::Send("Homepage", "StartGameSingle");
    EndHand(0, 0);
    EXPECT_FALSE(ShowsRow("pastRow"));
    EXPECT_EQ(portrait(), "characters/premium2/happy");

    engine::Flow::Send("GameSingle", "RestartGame");
    // At 2 to 1 the opponent is behind, so the portrait turns sad; at 0 to 0 above it was level
    // and stayed happy.
    EndHand(2, 1);
    EXPECT_TRUE(ShowsRow("pastRow"));
    EXPECT_EQ(portrait(), "characters/premium2/sad");
}

TEST_F(MatchViewTest, AnExclamationShowsOnlyOverAMatch) {
    LaunchAndGoHome(Edition::Game::Scopa);
    // Asked for before the match, so its text must not turn up once the match view opens.
    MatchExclamations::Current()->PlayAnim(Animations::ScopaFatta);
    Press("HomePage/play");
    MatchExclamations::Current()->PlayAnim(Animations::Idle);
    EXPECT_EQ(tester.TextOf("GameSingle/exclamation"), "");

    MatchExclamations::Current()->PlayAnim(Animations::Lost7Bello);
    tester.Run(0.5);
    EXPECT_EQ(tester.TextOf("GameSingle/exclamation"), "Settebello!");
    // The text is there after 0.5 seconds and must be gone by 1.5.
    tester.Run(1);
    EXPECT_EQ(tester.TextOf("GameSingle/exclamation"), "");
}

TEST_F(MatchViewTest, AnAbandonedScopaMatchLeavesNoTotalsBehind) {
    LaunchAndGoHome(Edition::Game::Scopa);
    GlobalsManager::Globals().SetPointsType("MIDDLE");
    Press("HomePage/play");
    EndHand(7, 3);
    Press("EndMatch/nextHand");
    Quit();

    // LastStart is read with no frame in between, so the signal itself has to start the new table.
    // With the 7 to 3 hand forgotten, it counts as a new match from 0.
    engine::Flow::Send("GameSingle", "RestartGame");
    EXPECT_TRUE(match->TableController().LastStart().NuovaPartita);
    EXPECT_EQ(match->TableController().LastStart().PreviousScorePlayer, 0);
}

} // namespace
