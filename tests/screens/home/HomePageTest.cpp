/*
 * Drives the home page as a player would, from the popups at its opening to the start of a match.
 * Most tests launch the app, go to the page, press buttons by their path, and read the outcome
 * from the player's currencies, the active flow node and the lines in app.heard. Others raise the
 * events a backend or connection would raise, or call the page directly. The choice of the first
 * table is tested alone, without a page.
 */
#include "backend/contract/records/EventResponseData.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "screens/home/HomePageScreen.h"
#include "screens/home/HomeTest.h"
#include "screens/home/StartingTable.h"
#include "ui/popups/DirectPopup.h"
#include "ui/views/ViewModels.h"

using engine::Flow::ActiveNode;
using testing::Contains;

namespace {

/// One table of each kind is open from the start; a new player has 5.000 coins and 10 gems.
constexpr const char* kOpenTables = R"({"tables": [
    {"code": "free", "matchesToUnlock": 0, "stake": {}, "prize": {"coins": 3200}, "unlockReward": {}},
    {"code": "premium1", "matchesToUnlock": 0, "stake": {"coins": 4000, "gems": 2}, "prize": {"coins": 9000},
     "unlockReward": {"coins": 2500, "gems": 3}},
    {"code": "premium2", "matchesToUnlock": 0, "stake": {"coins": 99000}, "prize": {"coins": 1}, "unlockReward": {}},
    {"code": "premium3", "matchesToUnlock": 9, "stake": {"coins": 1}, "prize": {"coins": 1}, "unlockReward": {}}]})";

TEST(StartingTable, IsTheDearestThatThePlayerCanAfford) {
    const auto table = [](const char* code, int bet, const char* extraBet, bool unlocked = true) {
        auto made = std::make_shared<DataTables>(code, 0, bet, 0, 0, "", 1, "", extraBet, 0, 0);
        made->isUnlocked = unlocked;
        return made;
    };
    const TableList tables{table("free", 0, ""), table("premium1", 500, ""), table("premium2", 2000, "currency2=5"),
                           table("premium3", 5000, ""), table("premium4", 6000, "currency2=5", false)};
    // With 100 coins only the table without a stake is in reach, and the answer is then -1, not
    // its index 0.
    EXPECT_EQ(DearestAffordableTable(tables, 100, 0), -1);
    // A stake equal to the player's coins is affordable.
    EXPECT_EQ(DearestAffordableTable(tables, 500, 9), 1);
    // Without gems the tables at 2 and 4 drop out, which leaves the one for 5000 coins.
    EXPECT_EQ(DearestAffordableTable(tables, 10000, 0), 3);
    // Five gems bring index 2 into reach, and it wins over the 5000 coins of index 3, which asks
    // for no gems. Index 4 costs more but is locked.
    EXPECT_EQ(DearestAffordableTable(tables, 10000, 5), 2) << "a lower gem stake does not displace it";
}

TEST_F(HomeTest, AnnouncesEachUnlockedTableOnceAndChargesItsStake) {
    Launch(Edition::Game::Briscola, kOpenTables);
    GoHome();
    EXPECT_THAT(app.heard, testing::IsEmpty()) << "the daily prize waits for the popups";
    Press("PopupUnlockTable/confirm");
    Press("PopupUnlockTableWithReward/confirm");
    const UserSettings& me = GlobalsManager::Settings();
    // The unlock reward of 2500 coins and 3 gems has been added to the 5000 and 10 at the start.
    EXPECT_EQ(std::pair(me.Currency1(), me.Currency2()), std::pair(7500, 13));

    Press("HomePage/play");
    ASSERT_TRUE(WaitForDeal());
    // The stake of premium1 is paid when play is pressed: 7500 - 4000 = 3500 coins and 13 - 2 = 11
    // gems.
    EXPECT_EQ(std::pair(me.Currency1(), me.Currency2()), std::pair(3500, 11));
    GoHome();
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());
    // The matcher wants exactly these two lines, so a second daily prize on the second visit would
    // fail here too.
    EXPECT_THAT(app.heard, testing::UnorderedElementsAre("start premium1 4000 2", "daily prize"));
}

TEST_F(HomeTest, EnterAloneNeverTakesAStakeButTheRingOnPlayDoes) {
    Launch(Edition::Game::Briscola, kOpenTables);
    GoHome();
    Press("PopupUnlockTable/confirm");
    Press("PopupUnlockTableWithReward/confirm");
    // Of the open tables premium2 costs 99000 coins, so premium1 is the dearest the player can pay
    // for and is the one selected.
    ASSERT_EQ(Shared::CGlobals::TYPE_TABLE_SINGLE, "premium1");
    const UserSettings& me = GlobalsManager::Settings();
    // Nothing has been given the keyboard focus yet, so Enter must not act as a press on play.
    tester.Key("Return");
    tester.Run(2);
    EXPECT_EQ(ActiveNode(), "HomePage");
    EXPECT_EQ(std::pair(me.Currency1(), me.Currency2()), std::pair(7500, 13)) << "Enter took the stake";

    const engine::Item play = home->Find("play");
    // The limit of 30 ends the search if the focus never reaches the button, and the test then
    // fails instead of hanging.
    for (int tab = 0; tab < 30 && !play.HasKeyFocus(); ++tab)
        tester.Key("Tab");
    tester.Key("Return");
    ASSERT_TRUE(WaitForDeal());
    EXPECT_EQ(std::pair(me.Currency1(), me.Currency2()), std::pair(3500, 11));
}

TEST_F(HomeTest, AStakeThatWasPaidGetsItsMatchEvenIfAnotherViewOpenedMeanwhile) {
    Launch(Edition::Game::Briscola, kOpenTables);
    GoHome();
    Press("PopupUnlockTable/confirm");
    Press("PopupUnlockTableWithReward/confirm");
    home->PlayGameSingleButton();
    // No frame runs between the payment and this change of view, so the match is still being
    // started when the page is left.
    engine::Flow::Send("UI", "PushToWin");
    EXPECT_TRUE(WaitForDeal());
}

TEST_F(HomeTest, ATableOutOfReachStartsNoMatch) {
    Launch(Edition::Game::Briscola, kOpenTables);
    GoHome();
    Press("PopupUnlockTable/confirm");
    Press("PopupUnlockTableWithReward/confirm");

    // This is premium2, whose 99000 coins the player lacks. Play then offers the way to the shop,
    // which opens at the coins.
    SwipeToNextTable();
    Press("HomePage/play");
    Press("PopupRequester/confirm");
    EXPECT_THAT(app.heard, Contains("shop CURRENCY BASE"));

    SwipeToNextTable();
    // This table needs 9 matches to unlock, so its small stake of one coin does not help. Play
    // must be usable again afterwards.
    ASSERT_EQ(Shared::CGlobals::TYPE_TABLE_SINGLE, "premium3");
    Press("HomePage/play");
    EXPECT_EQ(ActiveNode(), "HomePage");
    EXPECT_TRUE(tester.CanTap("HomePage/play")) << "the loader has gone";
}

TEST_F(HomeTest, OfflineOnlyTheFreeTableCanBePlayed) {
    Launch();
    GoHome();
    EventSystem::Raise(&IConnectionStatus::ConnectionStatusInternet, false);
    EXPECT_FALSE(tester.CanTap("HomePage/shop"));
    EXPECT_TRUE(tester.CanTap("HomePage/play"));
    SwipeToNextTable();
    EXPECT_FALSE(tester.CanTap("HomePage/play"));

    // The page is still on the second table here, so the return of the connection alone must free
    // its button.
    EventSystem::Raise(&IConnectionStatus::ConnectionStatusInternet, true);
    EXPECT_TRUE(tester.CanTap("HomePage/shop"));
    EXPECT_TRUE(tester.CanTap("HomePage/play"));
}

TEST_F(HomeTest, TheWheelButtonCountsTheGoldWheelDown) {
    Launch();
    GoHome();
    const auto caption = [this] { return home->Find("wheel").Get("caption").AsText(); };
    // A negative countdown must not show as negative time; the caption starts at five minutes.
    GlobalsManager::Globals().PushWinWheelCountdown = -10;
    home->StartPushWinGoldTimer();
    EXPECT_EQ(caption(), "05:00");

    // The countdown is a moment on the same scale as the current time, so 1003 - 1000 leaves three
    // seconds. After four the caption is the plain one again.
    GlobalsManager::Globals().PushWinWheelUtcNow = 1000;
    GlobalsManager::Globals().PushWinWheelCountdown = 1003;
    home->StartPushWinGoldTimer();
    EXPECT_EQ(caption(), "00:03");
    tester.Run(4);
    EXPECT_EQ(caption(), "Wheel");

    Press("HomePage/wheel");
    EXPECT_EQ(ActiveNode(), "PushToWin") << "the backend knows of no gold wheel";
}

TEST_F(HomeTest, TheShopOpensAtTheFreeProductOnlyOnceThatIsUnlocked) {
    Launch();
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "FREE"},
        {R"({"unlockTime": "2001-02-03T04:05:06.789+01:00"})", "FREE"},
        {R"({"unlockTime": "2200-01-01T00:00:00Z"})", ""},
        {R"({"unlockTime": "2001-02-30T00:00:00Z"})", ""},
        {R"({"unlockTime": "9999-01-01T00:00:00Z"})", ""},
        {R"({"unlockTime": "soon"})", ""},
    };
    for (const auto& [json, section] : cases) {
        // The shared view model is emptied for each case; otherwise "FREE" from one would still be
        // there in the next.
        auto& shop = UIViewExtensions::GetViewModel<ShopViewModel>() = {};
        const auto product = std::make_shared<EventResponseData>();
        product->data = BCGSData(std::string_view(json));
        home->OnDataResponse(true, product);
        EXPECT_EQ(shop.newSection, section) << json;
    }
}

TEST_F(HomeTest, TheUpdateGiftIsCreditedWhenItIsCollected) {
    Launch();
    // Both values have to be in place before GoHome, since the page looks for the gift when it
    // opens.
    GlobalsManager::Globals().isVersionChanged = true;
    GlobalsManager::Globals().lastVersion = 400;
    // Answers within the call itself, with 25 gems, so the page must cope with a reply that comes
    // before its request has returned.
    struct Giver : IBackendRequestRedeemOneTimeReward {
        void RedeemReward(const std::string&, RecordCallback<EventResponseData> onResponse) override {
            const auto gift = std::make_shared<EventResponseData>();
            gift->data = BCGSData(std::string_view(R"({"currency2": 25})"));
            onResponse(gift);
        }
    } giver;
    // The reset comes before the subscription, or it would drop the giver as well.
    EventSystem::Reset();
    EventSystem::Subscribe(&giver);

    GoHome();
    // The gift has been fetched but not collected, so the 10 gems are unchanged. Confirming the
    // popup makes them 10 + 25 = 35.
    EXPECT_EQ(GlobalsManager::Settings().Currency2(), 10);
    Press("PopupGift/confirm");
    EXPECT_EQ(GlobalsManager::Settings().Currency2(), 35);
}

TEST_F(HomeTest, TheOfferToRejoinCanBeTakenUntilItsTimeRunsOut) {
    Launch();
    GoHome();
    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, "first");
    // The offer is gone after 16 seconds and the next one can still be taken after 14, so the
    // limit lies between the two. The first match leaves no line in app.heard.
    tester.Run(16);
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());

    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, "second");
    tester.Run(14);
    Press("PopupRequester/confirm");
    EXPECT_EQ(app.heard, (Lines{"daily prize", "rejoin second"}));
}

TEST_F(HomeTest, AnOfferToRejoinThatComesBeforeThePageOrUnderAPopupIsMadeOnceThePlayerCanSeeIt) {
    Launch();
    // The event comes before the page is open, so the offer has to be kept until GoHome shows it.
    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, "early");
    GoHome();
    Press("PopupRequester/confirm");
    EXPECT_EQ(app.heard.back(), "rejoin early");

    GoHome();
    DirectPopup::Show(DirectPopup::Type::Singlebutton, {"News", "Something else", "OK"});
    tester.Run(0.5);
    // The same match is reported twice under a popup, and this must lead to one offer.
    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, "covered");
    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, "covered");
    // Twenty seconds are longer than an offer lasts, so one that counted down while covered would
    // be gone by now.
    tester.Run(20);
    Press("PopupSingleButton/confirm");
    // The whole countdown is left, and the offer is made once.
    tester.Run(14);
    EXPECT_EQ(engine::Popup::Open().size(), 1U);
    Press("PopupRequester/confirm");
    EXPECT_EQ(app.heard.back(), "rejoin covered");
    // A second offer for the same match would have come up after the first was taken.
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());
}

} // namespace
