/*
 * Follows a finished match from its result through the level, frame and bonus wheel views to the
 * next match or the home page. Tests fill the shared WinLoseViewModel, enter a node by its flow
 * signal and leave each view by button or key, checking which node comes next. Redeeming a wheel
 * goes through events: Listener counts the requests, and Answer raises the backend's reply when
 * the test chooses. The model has to be filled before WinLose is opened.
 */
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/ConfigTables.h"
#include "foundation/events/ShareEvents.h"
#include "platform/share/TestShare.h"
#include "rewards/RewardsTest.h"
#include "rewards/bonuswheel/LuckyBonusScreen.h"
#include "rewards/result/NewFrameScreen.h"
#include "rewards/result/NewLevelScreen.h"
#include "rewards/result/OnlineMatchCloser.h"
#include "rewards/result/WaitMultiplayerScreen.h"
#include "rewards/result/WinLoseScreen.h"
#include "services/sharing/SocialShareHandler.h"

#include <cmath>

namespace {

using Nodes = std::vector<std::string>;

// One prize for each of the eight sectors, all different, so the coins paid tell which sector was
// paid: sector 2 gives 300.
const std::vector<int> kWheel{100, 200, 300, 400, 500, 600, 700, 800};

struct Listener : SubscribedComponent, ILevelUpBonusRequestCallbacks, IShareContent {
    void OnRedeemRequest() override { ++redeems; }
    void Share(const std::string& message, const std::string&, const engine::Picture&) override { shared = message; }

    int redeems = 0;
    std::string shared;
};

class ResultViews : public RewardsTest {
protected:
    ResultViews() {
        Spawn<WinLoseScreen>("WinLose");
        Spawn<NewLevelScreen>("NewLevel");
        Spawn<NewFrameScreen>("NewFrame");
        Spawn<WaitMultiplayerScreen>("WaitMultiplayer");
        // Clears what an earlier test may have left in the shared model. The scores that follow
        // make a win the default result.
        model = {};
        model.ScorePlayer = 70;
        model.ScoreFoe = 50;
    }

    /// Leaves the result by its close button and each later view by the back key, and lists where that leads.
    Nodes WalkTheChain() {
        Open("WinLose");
        Nodes visited;
        // The limit of five visits ends a chain that runs in circles, which then fails on its list
        // of nodes instead of hanging.
        while (Node() != "HomePage" && Node() != "GameSingle" && visited.size() < 5) {
            if (Node() == "WinLose")
                TopBar::Instance()->PressCloseButton();
            else
                tester.Back();
            tester.Run(1);
            visited.push_back(Node());
        }
        return visited;
    }

    /// As the answer to a match save leaves them: the model's wheel is the oldest of those owed.
    void Owe(const std::vector<int>& wheel, int sector) {
        model.PrizeWheelData = wheel;
        model.WheelPrizeIndex = sector;
        GlobalsManager::Globals().levelBonusesOwed = {{.level = 2, .prizes = wheel, .sector = sector}};
    }

    // Runs only a moment after the tap, so the wheel is still turning when the caller answers or
    // leaves.
    void SpinFor(int sector) {
        Owe(kWheel, sector);
        Open("LuckyBonus");
        Tap("LuckyBonus/spin", 0.1);
    }

    static void Answer(bool redeemed) {
        EventSystem::Raise(&ILevelUpBonusResponseCallbacks::OnRedeemResponse, redeemed);
    }

    int SectorUnderPointer() const {
        // A sector spans 45 degrees, and rounding absorbs small errors in the final angle.
        const auto turned = static_cast<int>(std::lround(wheel.Find("wheel").Get("rotation").AsFloat() / 45));
        // The sectors pass the pointer against the turn. At 585 degrees turned is 13, 13 % 8 is 5,
        // and 8 - 5 puts sector 3 under the pointer. The outer remainder maps 8 back to 0 after
        // whole turns.
        return (8 - turned % 8) % 8;
    }

    WinLoseViewModel& model = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    LuckyBonusScreen& wheel = Spawn<LuckyBonusScreen>("LuckyBonus");
    Listener& heard = Spawn<Listener>("Listener");
};

TEST_F(ResultViews, ShowOnlyWhatWasEarnedAndEndAccordingToTheTable) {
    // Level -1 and an empty or blank frame mean that there is nothing to show. A full wheel is
    // shown even with sector -1, but not with sector 8, which is past the last, nor with only two
    // prizes. Premium tables end at the home page and the others in a new match.
    const struct {
        int level;
        const char* frame;
        std::vector<int> wheel;
        int sector;
        bool premium;
        Nodes expected;
    } cases[] = {
        {-1, "", {}, -1, false, {"GameSingle"}},
        {-1, " ", {}, -1, true, {"HomePage"}},
        {-1, "frame_2", {}, -1, false, {"NewFrame", "GameSingle"}},
        {2, "", kWheel, -1, true, {"NewLevel", "LuckyBonus", "HomePage"}},
        {3, "frame_2", kWheel, 7, false, {"NewLevel", "NewFrame", "LuckyBonus", "GameSingle"}},
        {2, "", kWheel, 8, false, {"NewLevel", "GameSingle"}},
        {2, "", {100, 200}, 0, false, {"NewLevel", "GameSingle"}},
    };
    for (const auto& match : cases) {
        model.NewPlayerLevel = match.level;
        model.NewFrame = match.frame;
        Owe(match.wheel, match.sector);
        model.IsPremium = match.premium;
        EXPECT_EQ(WalkTheChain(), match.expected);
        // Views of the chain may give the close button another route, and it must be back to the
        // usual one once the chain has ended.
        EXPECT_EQ(TopBar::Instance()->CloseButton().GetRoute(), engine::Route::Back());
    }
}

TEST_F(ResultViews, TheRaysOfAWinTurnWhileFreshRestAndTurnOnFromThereWhenThePlayerStirs) {
    Open("WinLose");
    const engine::Item rays = UIViewExtensions::GetView<WinLoseScreen>()->Find("rays").Children().at(0);
    ExpectRestsUntilStirred(tester, rays);
    // Turning on from the start would snap the rays round by however far they had turned.
    tester.Run(6);
    const float rested = rays.Get("rotation").AsFloat();
    tester.Key("Left");
    tester.Run(0.2);
    EXPECT_GT(rays.Get("rotation").AsFloat(), rested) << "stirred";
    EXPECT_LT(rays.Get("rotation").AsFloat(), rested + 5) << "stirred";
    tester.Run(6);
    // Two readings taken two seconds apart have to agree, which shows that the rays have stopped
    // again.
    const float restedAgain = rays.Get("rotation").AsFloat();
    tester.Run(2);
    EXPECT_FLOAT_EQ(rays.Get("rotation").AsFloat(), restedAgain) << "at rest again";
}

TEST_F(ResultViews, SharingMovesTheChainOnButNotOnceItIsOver) {
    platform::TestShare device;
    Spawn<SocialShareHandler>("Sharing", device, [] { return "https://store.example"; });
    model.NewFrame = "frame_1";
    model.IsPremium = true;
    Open("WinLose");
    Tap("WinLose/share");
    Tap("ShareSheet/done");
    EXPECT_EQ(Node(), "NewFrame");

    Tap("NewFrame/continue");
    // The chain has already ended at the home page, so closing this second sheet must not move the
    // flow.
    EventSystem::Raise(&IShareContent::ShareReferral, "Join me", "", engine::Picture());
    tester.Run(1);
    Tap("ShareSheet/done", 0.2);
    EXPECT_EQ(Node(), "HomePage");
}

/// Escape leads home from the result while its close button deals again, so the button does not name Escape there.
TEST_F(ResultViews, TheCloseButtonNamesEscapeOnlyWhereEscapeDoesWhatItDoes) {
    const auto shortcut = [] { return TopBar::Instance()->CloseButton().Get("shortcut").AsText(); };
    ASSERT_EQ(shortcut(), "Esc");
    Open("WinLose");
    EXPECT_EQ(shortcut(), "");
    Tap("TopBar/close");
    EXPECT_NE(Node(), "WinLose");
    EXPECT_EQ(shortcut(), "Esc");
}

TEST_F(ResultViews, AnOnlineWinIsSharedAsOnlineAndNotAsATableOfTheComputer) {
    platform::TestShare device;
    Spawn<SocialShareHandler>("Sharing", device, [] { return "https://store.example"; });
    const auto sharedWin = [&] {
        Open("WinLose");
        Tap("WinLose/share");
        // Labels are copied while the sheet is open. The copy stays valid after the tap below
        // closes it, and so does the iterator into it.
        const std::vector<LabelOnScreen> labels = tester.Labels();
        const auto sheet = std::ranges::find_if(
            labels, [](const LabelOnScreen& label) { return label.text.find("Come and play") != std::string::npos; });
        Tap("ShareSheet/done");
        // A missing sheet gives an empty text, which fails the checks for a phrase.
        return sheet == labels.end() ? std::string() : sheet->text;
    };
    EXPECT_THAT(sharedWin(), testing::HasSubstr("at the table \"The Osteria\""));

    HandleNetwork::SetRole(false, 1);
    const std::string online = sharedWin();
    // This check also guards the next one, which an empty text would pass.
    EXPECT_THAT(online, testing::HasSubstr("I won an online match of"));
    EXPECT_THAT(online, testing::Not(testing::HasSubstr("Osteria")));
}

TEST_F(ResultViews, ADeveloperCanBringUpTheShareButtonAfterADefeat) {
    model.ScorePlayer = 10;
    Open("WinLose");
    const engine::Item share = UIViewExtensions::GetView<WinLoseScreen>()->Find("share");
    EXPECT_FALSE(share.IsVisible());
    // The setting changes while the view is open, so the button has to appear without the view
    // being entered again.
    DebugSettings::TriggerEnableShareButton();
    EXPECT_TRUE(share.IsVisible());
}

TEST_F(ResultViews, AnOnlineMatchIsClosedByTheLobbyInsteadOfRestarted) {
    struct Lobby : OnlineMatchCloser {
        void CompleteNewGameSilently() override { ++closed; }
        int closed = 0;
    } lobby;
    HandleNetwork::SetRole(false, 1);
    Open("WaitMultiplayer");
    EXPECT_EQ(lobby.closed, 1);
    // A restart would have moved the flow to GameSingle.
    EXPECT_EQ(Node(), "WaitMultiplayer");
}

TEST_F(ResultViews, ATieShowsNoRewardsAndAWinNoContinueButton) {
    model.CurrencyGained = 3200;
    model.ExperienceGained = 40;
    Open("WinLose", 3);
    EXPECT_EQ(tester.TextOf("WinLose/score"), "70  -  50");
    EXPECT_THAT(tester.Labels(), testing::Contains(testing::Field(&LabelOnScreen::text, "3,200")));
    // In the form that a multiplier rolls it to.
    EXPECT_EQ(tester.TextOf("WinLose/label"), "+40XP");
    EXPECT_FALSE(tester.CanTap("WinLose/continue"));
    Tap("TopBar/close");

    // The currency and experience gained are still set in the model, so the empty label below
    // shows that the tie itself hides them.
    model.ScoreFoe = 70;
    Open("WinLose", 3);
    EXPECT_EQ(tester.TextOf("WinLose/message"), "It's a draw");
    EXPECT_EQ(tester.TextOf("WinLose/label"), "");
    EXPECT_TRUE(tester.CanTap("WinLose/continue"));
}

TEST_F(ResultViews, AnOnlineResultSaysWhatTheServerCountedWhateverThePoints) {
    // The counted result outranks the points: 70 to 50 reads as a defeat when Lost was counted.
    // Only without a counted result do the points decide, and the same 70 to 50 then reads as a
    // win.
    const struct {
        std::optional<GameResult> counted;
        int me, foe;
        const char* says;
    } cases[] = {
        {GameResult::Win, 0, 0, "You win!"},    // the other left before a card was won
        {GameResult::Lost, 70, 50, "You lose"}, // lost by breaking the rules while ahead
        {GameResult::Lost, 60, 60, "You lose"}, // left at level points
        {GameResult::Tie, 60, 60, "It's a draw"}, {std::nullopt, 70, 50, "You win!"},
    };
    for (const auto& result : cases) {
        model.Counted = result.counted;
        model.ScorePlayer = result.me;
        model.ScoreFoe = result.foe;
        Open("WinLose", 3);
        EXPECT_EQ(tester.TextOf("WinLose/message"), result.says) << result.me << " " << result.foe;
        Tap("TopBar/close");
    }
}

TEST_F(ResultViews, TheCatsCookieHoldsTheViewUntilItIsCrackedAndIsThenShared) {
    ConfigTables::Initialize(
        TableList{std::make_shared<DataTables>("premium3", 0, 0, 0, 0, "", 1, "cookie=1", "", 0, 0)});
    model.IsPremium = true;
    model.PremiumType = 3;
    // The unclosed tag has to appear on screen letter by letter instead of being read as markup.
    model.Cookie = BCGSData(R"({"en": "Patience <b>wins.", "id": "7"})");
    Open("WinLose");
    tester.Back();
    EXPECT_EQ(Node(), "WinLose");
    EXPECT_FALSE(tester.CanTap("TopBar/close"));

    Tap("WinLose/cookie", 2);
    EXPECT_EQ(tester.TextOf("WinLose/cookieMessage"), "Patience <b>wins.");
    Tap("WinLose/share");
    // The language key and the id of the cookie form the end of the shared link.
    EXPECT_THAT(heard.shared, testing::EndsWith("/fortunecookies/en/7"));
    Tap("TopBar/close");
    EXPECT_EQ(Node(), "HomePage");
}

TEST_F(ResultViews, TheWheelStopsOnTheSectorThatItPaysAndCollectsByItself) {
    // With sector -1 none is prescribed, so the wheel may stop anywhere, but the coins must still
    // match the sector under the pointer.
    for (const int sector : {0, 5, -1}) {
        // Coins add up over the rounds, so each prize is measured as a difference.
        const int before = Coins();
        SpinFor(sector);
        Answer(true);
        // A repeated answer must not pay twice.
        Answer(true);
        tester.Run(6);
        EXPECT_TRUE(sector < 0 || SectorUnderPointer() == sector);
        EXPECT_EQ(Coins() - before, kWheel.at(static_cast<std::size_t>(SectorUnderPointer())));
        EXPECT_EQ(tester.TextOf("LuckyBonus/prize"), std::to_string(Coins() - before));
        // Nobody taps collect, so the view has to collect and move on within this time.
        tester.Run(8);
        EXPECT_EQ(Node(), "GameSingle");
    }
    EXPECT_EQ(heard.redeems, 3);
}

TEST_F(ResultViews, TheWheelCelebratesNothingThatTheBackendHasNotPaid) {
    SpinFor(2);
    // Two seconds more than the wheel gets to stop in the test above, so here it is the
    // outstanding answer that keeps collect out of reach.
    tester.Run(8);
    EXPECT_FALSE(tester.CanTap("LuckyBonus/collect"));
    Answer(false);
    tester.Run(1);
    EXPECT_TRUE(HasPopup());
    EXPECT_EQ(tester.TextOf("LuckyBonus/prize"), "");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ResultViews, AWheelLeftWhileItSpinsStillPays) {
    SpinFor(2);
    Tap("TopBar/close");
    // The answer arrives after the view was left, and the 300 coins of sector 2 must be credited
    // all the same.
    Answer(true);
    tester.Run(15);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Node(), "GameSingle");
}

TEST_F(ResultViews, TheMultiplierIsOfferedOnlyForAWinAtTheEndOfItsCountdown) {
    MultiplierOffer offer(1);
    std::vector<bool> offered;
    for (const bool won : {true, false, true, true, true, true})
        offered.push_back(offer.Decide(won, true));
    // One win passes before the first offer and two more before the next. The defeat in second
    // place neither receives the offer nor uses it up.
    EXPECT_EQ(offered, (std::vector{false, false, true, false, false, true}));
    EXPECT_FALSE(MultiplierOffer(-1).Decide(true, true));

    int lucky = 0;
    for (int win = 0; win < 1000; ++win)
        lucky += MultiplierOffer().Decide(true, false);
    // Each win gets a fresh offer that is left to chance, and about one in five should succeed.
    // The margin of 50 is nearly four standard deviations of about 12.6, so an unlucky run rarely
    // fails.
    EXPECT_NEAR(lucky, 200, 50);
}

} // namespace
