#include "rewards/RewardsTest.h"
#include "rewards/lightwheel/HomePagePushWinTimerHandler.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "rewards/lightwheel/PushWinScreen.h"
#include "ui/timers/Timer.h"

namespace {

// Step 3 is the one that the rules below can serve. The table 2P has three prizes but an empty
// second list, which makes it the one that falls short.
std::shared_ptr<LuckyWheelData> Tables() {
    auto wheels = std::make_shared<LuckyWheelData>();
    wheels->data["1P"] = {0, {10, 20, 30, 40, 50}, {0, 0, 0, 0, 5}};
    wheels->data["2P"] = {0, {21, 31, 41}, {}};
    wheels->data["3P"] = {0, {300, 400, 500}, {1, 2, 3}};
    return wheels;
}

// Data is answered inside the request, while a spin is only recorded, so a test can let time pass
// between a redeem and its answer.
struct Backend : SubscribedComponent, ILuckyWheelRequestCallbacks {
    void OnDataRequest() override {
        // A null table doubles as the failure flag, so setting tables to nullptr is enough to play
        // a failed load.
        EventSystem::Raise(&ILuckyWheelResponseCallbacks::OnDataResponse, tables != nullptr, tables);
    }
    void OnRedeemRequest(const LuckyWheelRewardData& spin) override { spins.push_back(spin); }

    // Answers the latest recorded spin, so at least one must have been requested: back() on an
    // empty vector is undefined.
    void Answer(bool redeemed) const {
        if (redeemed)
            GlobalsManager::Globals().PushWinGoldSpinsOwed = 0;
        // The debt is cleared before this event, so a handler that reads the globals while it runs
        // finds the spin settled. A refusal leaves it owed.
        EventSystem::Raise(&ILuckyWheelResponseCallbacks::OnRedeemResponse, redeemed, spins.back());
    }

    std::shared_ptr<LuckyWheelData> tables = Tables();
    std::vector<LuckyWheelRewardData> spins;
};

// The countdown advances only through Update. The fixture starts the timer directly, so starts
// counts nothing but calls that come through the interface.
struct Home : engine::Component, PushWinHome {
    void StartPushWinGoldTimer() override {
        ++starts;
        timer.Start();
    }
    void StopPushWinGoldTimer() override { timer.Stop(); }
    ::Timer& Timer() override { return timer; }
    void BackendDataLoadedForPushWin() override {}
    void Update() override { timer.Update(); }

    ::Timer timer{std::chrono::seconds(60)};
    int starts = 0;
};

/// The gold wheel at step 3, with a spin that has been paid for.
class LightWheel : public RewardsTest {
protected:
    LightWheel() {
        Spawn<PushWinScreen>("PushWinGold", PushWinScreen::EPushWinType::Gold);
        GlobalsManager::Globals().PushWinWheelStep = 3;
        GlobalsManager::Globals().PushWinGoldSpinsOwed = 1;
        home.timer.Start();
    }

    Backend& backend = Spawn<Backend>("Backend");
    Home& home = Spawn<Home>("Home");
};

TEST(LightWheelRules, EachLevelDropsTheCheapestKindAndKeepsTheDearestRare) {
    const struct {
        int level;
        std::size_t layouts;
        int jackpots;
    } levels[] = {{0, 0, 0}, {1, 11, 1}, {2, 11, 2}, {3, 4, 3}, {4, 1, 6}, {5, 0, 0}};
    // At level 3, for example, 4 layouts are expected, each with 2 as its lowest kind and exactly
    // three of kind 4. Levels 0 and 5 lie outside the range and give no layouts, so for them the
    // size is the only check.
    for (const auto& expected : levels) {
        const auto layouts = LuckyWheelCombinations::LayoutsOf(expected.level);
        EXPECT_EQ(layouts.size(), expected.layouts);
        for (const auto& layout : layouts) {
            EXPECT_EQ(std::ranges::min(layout), expected.level - 1);
            EXPECT_EQ(std::ranges::count(layout, 4), expected.jackpots);
        }
    }
}

TEST(LightWheelRules, PrizesComeFromTheStepsTableUnlessItFallsShort) {
    // The first two samples are the first two entries of 1P, and the other three are the whole of
    // 3P, each prize paired with the number at the same place in the second list.
    EXPECT_EQ(ReadLightSamples(*Tables(), 3, true), (LightSamples{{{10, 0}, {20, 0}, {300, 1}, {400, 2}, {500, 3}}}));
    for (const int step : {0, 2, 4, 5})
        EXPECT_FALSE(ReadLightSamples(*Tables(), step, true)) << step;
    EXPECT_FALSE(ReadLightSamples(*Tables(), 3, false));
}

TEST(LightWheelRules, RemoteSettingsChangeOnlyWhatTheyStateReadably) {
    PushWinScreen::UpdateRemoteSettings(R"({"speed": 0.04, "numStepDelay": 4, "stepDelay": 0.5})");
    // An empty object, an array, broken JSON and a number given as text must all leave the values
    // of the first call in place.
    for (const char* useless : {"{}", "[1]", "{", R"({"numStepDelay": "many"})"})
        PushWinScreen::UpdateRemoteSettings(useless);
    // The settings are static and outlive the test, so each exchange reads the value and puts back
    // the one that later tests expect.
    EXPECT_EQ(std::exchange(PushWinScreen::NumStepDelay, 2), 4);
    EXPECT_FLOAT_EQ(std::exchange(PushWinScreen::StepDelay, 0.04F), 0.5F);
}

TEST_F(LightWheel, ASpinIsRedeemedOnceHoweverItEnds) {
    const std::pair<const char*, engine::Action> endings[] = {
        {"left at the lever", [&] { tester.Back(); }},
        {"left while running", [&] { tester.Run(2), tester.Back(); }},
        {"stopped twice", [&] { tester.Run(2), tester.Tap("PushWinGold/stop"), tester.Tap("PushWinGold/stop"); }},
        {"never stopped", [] {}},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.first);
        // All endings share one fixture, and a redeemed answer sets the debt to 0, so debt, coins
        // and recorded spins start afresh in each round.
        GlobalsManager::Globals().PushWinGoldSpinsOwed = 1;
        GlobalsManager::Settings().SetCurrency1(0);
        backend.spins.clear();
        Open("PushWinGold");
        Tap("PushWinGold/obtain", 0.1);
        ending.second();
        // Nothing is tapped from here on, so this is the time in which a wheel that nobody stops
        // has to end by itself.
        tester.Run(31);
        // This has to be an assertion that ends the test, because Answer and the checks below read
        // the recorded spin.
        ASSERT_EQ(backend.spins.size(), 1U);
        backend.Answer(true);
        // The repeated answer must not pay again. Coins began at 0, so a second credit would show
        // as twice the reward.
        backend.Answer(true);
        EXPECT_THAT(Coins(), testing::AnyOf(300, 400, 500));
        EXPECT_EQ(Coins(), backend.spins[0].reward);
        Open("HomePage");
    }
}

TEST_F(LightWheel, TheEndOfTheCountdownWaitsForTheSpin) {
    // The countdown of 60 seconds began in the fixture, which leaves about 2 here. The spin runs 5
    // seconds more and so passes the end while the screen is still open.
    Open("PushWinGold", 58);
    Tap("PushWinGold/obtain", 5);
    Tap("PushWinGold/stop");
    backend.Answer(true);
    tester.Run(1);
    EXPECT_THAT(tester.TextOf("PushWinGold/reward"), testing::HasSubstr(std::to_string(Coins())));
    // Only now that the reward has been shown may the expired offer lead home.
    tester.Run(4);
    EXPECT_EQ(Node(), "HomePage");
}

TEST_F(LightWheel, TheLampsTwinkleWhileFreshRestAndTwinkleAgainWhenThePlayerStirs) {
    Open("PushWinGold", 0.1);
    // The rays behind the ring reach the offer's countdown, which ticks on as it should: it is held here.
    home.timer.Stop();
    ExpectRestsUntilStirred(tester, UIViewExtensions::GetView<PushWinScreen>()->Find("ring"));
}

TEST_F(LightWheel, TheCountdownShowsWhatRemainsFromTheFirstFrame) {
    // As the account load left them, when the countdown started.
    GlobalsManager::Globals().PushWinWheelCountdown = 1060;
    GlobalsManager::Globals().PushWinWheelUtcNow = 1000;
    // The load left 1060 - 1000 = 60 seconds, and 4.5 of them pass on the home page, so 55.5
    // remain and are shown as 00:55. The screen is then entered with a single frame, since the
    // full second that Open runs would hide a wrong first text.
    tester.Run(4.5);
    engine::Flow::Send("UI", "PushWinGold");
    tester.Frame();
    EXPECT_EQ(UIViewExtensions::GetView<PushWinScreen>()->Root().Get("countdown").AsText(), "00:55");
}

TEST_F(LightWheel, ARefusedSpinIsReportedAndStaysOwed) {
    Open("PushWinGold");
    Tap("PushWinGold/obtain", 2);
    Tap("PushWinGold/stop");
    backend.Answer(false);
    tester.Run(1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(tester.TextOf("PushWinGold/reward"), "");
    // The report has to be confirmed before the wheel is used again. The second spin can start
    // because the refusal left the debt at 1.
    Tap("PopupSingleButton/confirm");
    Tap("PushWinGold/obtain", 2);
    EXPECT_TRUE(tester.CanTap("PushWinGold/stop"));
}

TEST_F(LightWheel, TablesThatFailedToLoadAreAskedForAgain) {
    backend.tables = nullptr;
    Open("PushWinGold");
    Tap("PopupSingleButton/confirm");
    EXPECT_EQ(Node(), "HomePage");

    // The tables are mended only after the failure, so the screen can open now only if entering it
    // sends a new request.
    backend.tables = Tables();
    Open("PushWinGold");
    EXPECT_TRUE(tester.CanTap("PushWinGold/obtain"));
}

TEST_F(LightWheel, TheHomeCountdownFollowsOneAccountLoadForEachSubscription) {
    auto& handler = Spawn<HomePagePushWinTimerHandler>("Handler");
    handler.RenewEventSystemSubscription();
    EventSystem::Raise(&IBackendDataLoaded::OnDataLoaded);
    // One renewal covers one load, so this second load must not start the countdown again.
    EventSystem::Raise(&IBackendDataLoaded::OnDataLoaded);
    EXPECT_EQ(home.starts, 1);

    // With nothing owed, the next load has to stop the timer, which has been running since the
    // fixture started it.
    GlobalsManager::Globals().PushWinGoldSpinsOwed = 0;
    handler.RenewEventSystemSubscription();
    EventSystem::Raise(&IBackendDataLoaded::OnDataLoaded);
    EXPECT_EQ(home.timer.State(), Timer::ETimerState::Stopped);
}

} // namespace
