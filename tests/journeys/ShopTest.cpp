/*
 * Buys and earns things in the shop and watches the adverts, checking that each reward arrives
 * once and that a failed attempt grants nothing. Shopper adds the shop's routes to Player: a
 * purchase scrolls to the product, opens its sheet and confirms it. Tests work out the expected
 * wallet before they act, then compare it with the app's balance and the backend's ledger, often
 * again after a relaunch. Faults are set up just before the step they should hit, so moving either
 * one changes what is tested.
 */
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

// Passed to the test that expects adverts in the very first match. The test of a new player goes
// without it and expects no banner.
constexpr const char* kAdvertsAtOnce =
    R"({"remote":{"ADS_TIMELINE":{"frames":[{"action":"all","start":0,"end":-1}]}}})";

class Shopper : public Player {
public:
    using Player::Player;

    void OpenShop() {
        Do("go home");
        Tap("HomePage/shop");
        Do("run 1");
    }

    /// Looks down the shop and up again.
    void ScrollTo(const std::string& id) {
        // Up to six drags of 200 one way, then up to six back, stopping as soon as the control can
        // be tapped. Nothing is reported if it is never found; the tap that follows has to show
        // that.
        for (const char* drag : {"drag 225 700 225 500", "drag 225 500 225 700"})
            for (int step = 0; step < 6 && !CanTap(id); ++step) {
                Do(drag);
                Do("run 1");
            }
    }

    void OpenSheet(const std::string& product) {
        ScrollTo("Shop/buy/" + product);
        Tap("Shop/buy/" + product);
        Do("run 0.5");
    }

    void Buy(const std::string& product) {
        OpenSheet(product);
        Tap("PurchaseSheet/buy");
        Do("run 2");
    }

    // Adds to the balance of this moment, so call it before the purchase; afterwards the amount
    // would be counted twice.
    Wallet BalancePlus(int coins, int gems) const { return {Coins() + coins, Balance().gems + gems}; }

    void ExpectAfterRelaunch(Wallet expected) {
        Relaunch();
        Do("go home");
        // Leaves time for a purchase that was cut off in the last run to be credited before the
        // wallets are compared.
        Do("run 5");
        EXPECT_EQ(Balance(), expected);
        EXPECT_EQ(Ledger(), expected);
    }

    bool IsFree() const { return !HasPopup() && State().at("busy") == false; }
    bool SeesBanner() const { return !TextOf("Banner/headline").empty(); }
};

TEST(Shop, EveryPackIsCreditedOnTheDeviceAndInTheLedger) {
    const struct {
        const char* id;
        int coins, gems;
    } packs[] = {{"coins_pack_small", 50000, 0}, {"coins_pack_1", 25000, 0},  {"coins_pack_2", 90000, 0},
                 {"coins_pack_3", 175000, 0},    {"coins_pack_4", 400000, 0}, {"coins_pack_5", 900000, 0},
                 {"coins_pack_6", 2500000, 0},   {"gems_pack_1", 0, 50},      {"gems_pack_2", 0, 150},
                 {"gems_pack_3", 0, 500},        {"gems_pack_3", 0, 500}};
    Shopper player({"--edition", "scopa"});
    player.OpenShop();
    for (const auto& pack : packs) {
        const auto expected = player.BalancePlus(pack.coins, pack.gems);
        player.Buy(pack.id);
        EXPECT_EQ(player.Balance(), expected) << pack.id;
    }
    player.Do("run 3");
    // The gem packs add 50 + 150 + 500 + 500 = 1,200, so the label's 1,210 includes the 10 gems
    // held at the start.
    EXPECT_EQ(player.TextOf("TopBar/gems"), "1,210");
    player.ExpectAfterRelaunch(player.Balance());
}

TEST(Shop, NextWeeksOfferIsTheMysteryChest) {
    Shopper player;
    player.OpenShop();
    player.Relaunch({"--date", "2031-03-08T13:00:00"});
    player.OpenShop();
    EXPECT_TRUE(player.Shows("???"));

    const auto expected = player.BalancePlus(110000, 0);
    player.Buy("coins_pack_mistery");
    // This product opens a chest, so the test goes home before it reads the balance.
    EXPECT_EQ(player.Node(), "OpenChest");
    player.Do("go home");
    EXPECT_EQ(player.Balance(), expected);
    player.ExpectAfterRelaunch(expected);
}

TEST(Shop, TheFreeSpotPaysOnlyForAWatchedVideoAndKeepsItThroughAFailedRedeem) {
    Shopper player;
    player.OpenShop();
    const auto before = player.Balance();
    const auto expected = player.BalancePlus(0, 5);
    player.Tap("Shop/free");
    player.Tap("Advert/skip");
    player.Do("run 1");
    EXPECT_TRUE(player.IsFree());

    player.Tap("Shop/free");
    player.Do("run 40");
    // Set after the video has run and before it is closed, so that the failure falls on the
    // redeeming. Set earlier, it could be spent on another request.
    player.Do("spoil +1 fail");
    player.Tap("Advert/close");
    player.Tap("PopupSingleButton/confirm");
    player.Do("run 1");
    EXPECT_TRUE(player.IsFree());
    EXPECT_EQ(player.Ledger(), before);

    // No advert is played this time: the video already watched still counts, and the tap leads
    // straight to the chest.
    player.Tap("Shop/free");
    player.Do("run 1");
    EXPECT_EQ(player.Node(), "OpenChest");
    player.Do("go home");
    EXPECT_EQ(player.Balance(), expected);

    player.ExpectAfterRelaunch(expected);
    player.OpenShop();
    EXPECT_FALSE(player.CanTap("Shop/free"));
    EXPECT_NE(player.TextOf("Shop/freeTimer"), "");
}

TEST(Shop, ACancelledOrDeclinedPurchaseGrantsNothingAndLeavesTheShopUsable) {
    Shopper player;
    player.OpenShop();
    const auto before = player.Balance();
    const auto expectNothingHappened = [&] {
        player.Do("run 1");
        EXPECT_TRUE(player.IsFree() && player.CanTap("Shop/buy/coins_pack_1"));
        EXPECT_EQ(player.Balance(), before);
        EXPECT_EQ(player.Ledger(), before);
    };

    player.OpenSheet("coins_pack_1");
    // The sheet is left open for a long while first, so cancelling must still work after a wait.
    player.Do("run 40");
    player.Tap("PurchaseSheet/cancel");
    expectNothingHappened();

    player.Do("service store fail");
    // With the store failing, there is no sheet to cancel, and the shop must be usable again by
    // itself.
    player.OpenSheet("coins_pack_1");
    expectNothingHappened();
}

TEST(Shop, AReceiptThatTheServerRefusesGrantsNothing) {
    // Outside its sandbox the server takes no test receipts.
    const TemporaryFolder serverData;
    // Port 0 lets the system pick a free port, so the real address has to be taken from the
    // server's first line. The data folder is declared before the server and so is destroyed after
    // it.
    ChildProcess server("fenwaldo-server", {"--data", serverData.Path().string(), "--listen", "127.0.0.1:0"});
    const std::string greeting = server.ReadLine().value_or("");
    Shopper player({"--server", greeting.substr(greeting.find("http"))});
    player.OpenShop();
    const auto before = player.Balance();

    player.Buy("coins_pack_1");
    player.Tap("PopupSingleButton/confirm");
    player.Do("run 15");
    EXPECT_TRUE(player.IsFree() && player.CanTap("Shop/buy/coins_pack_1"));
    EXPECT_EQ(player.Balance(), before);
    // This player uses a separate server, so the ledger is read from that server's folder.
    EXPECT_EQ(player.Ledger(serverData.Path()), before);
}

TEST(Shop, APurchaseInterruptedByAKillIsCreditedExactlyOnce) {
    // Before the backend has heard of it, and after it has credited it.
    for (const std::string interruption : {"unanswered", "alllost"}) {
        SCOPED_TRACE(interruption);
        Shopper player;
        player.OpenShop();
        const auto before = player.Balance();
        const auto expected = player.BalancePlus(25000, 0);
        player.OpenSheet("coins_pack_1");
        player.Do("spoil +1 " + interruption);
        player.Tap("PurchaseSheet/buy");
        player.Do("run 1");
        // Confirms that the kill comes at the intended moment. With "alllost" the ledger already
        // has the 25,000 coins and the app does not; with "unanswered" neither has them.
        ASSERT_EQ(player.Balance(), before);
        ASSERT_EQ(player.Ledger(), interruption == "alllost" ? expected : before);

        player.Kill();
        player.ExpectAfterRelaunch(expected);
        // The second restart would show a purchase that is credited anew at every start.
        player.ExpectAfterRelaunch(expected);
    }
}

// The same lost answer as in the kill test, but the app keeps running, so the credit must arrive
// without the help of a restart.
TEST(Shop, APurchaseWhoseAnswerIsLostArrivesLaterInTheSameRun) {
    Shopper player;
    player.OpenShop();
    const auto expected = player.BalancePlus(25000, 0);
    player.OpenSheet("coins_pack_1");
    player.Do("spoil +1 alllost");
    player.Tap("PurchaseSheet/buy");
    player.Tap("PopupSingleButton/confirm");
    player.Do("run 30");
    EXPECT_TRUE(player.IsFree());
    EXPECT_EQ(player.Balance(), expected);
    EXPECT_EQ(player.Ledger(), expected);
}

TEST(Adverts, ANewPlayerIsLeftAloneAndAskedForConsentOnceAtTheThirdStart) {
    Shopper player;
    for (int start = 1; start <= 4; ++start) {
        player.Do("run 6");
        // Checked at all four starts, so a question that comes too early or is repeated at the
        // fourth fails as well.
        EXPECT_EQ(player.CanTap("ConsentNotice/agree"), start == 3) << start;
        player.Do("go home");
        player.Do("go match");
        player.Do("run 1");
        EXPECT_FALSE(player.SeesBanner()) << start;
        player.Relaunch();
    }
}

TEST(Adverts, TheBannerCoversNothingAndBuyingTheRemovalEndsAllAdverts) {
    for (const auto& [edition, removal] :
         {std::pair{"briscola", "remove_ads_month"}, {"scopa", "remove_ads_permanent"}}) {
        SCOPED_TRACE(edition);
        Shopper player({"--edition", edition, "--size", "450x800", "--config", kAdvertsAtOnce});
        // Plays one turn, leaves the match and returns two findings: whether a banner was seen at
        // the table, and whether an advert that can be skipped came up after leaving.
        const auto advertsInAMatch = [&player] {
            player.Do("go home");
            player.Do("go match");
            player.Await("a turn", [&player] { return player.PlayTurn(); });
            const bool banner = player.SeesBanner();
            // A control's top plus its height may reach 750 at most, which keeps the lowest 50 of
            // the 800 free for the banner. One at 700 with a height of 50 just fits.
            for (const auto& control : player.Do("run 4").at("controls"))
                EXPECT_LE(control.at("rect")[1].get<int>() + control.at("rect")[3].get<int>(), 750) << control;
            player.Tap("TopBar/back");
            player.Tap("PopupRequester/cancel");
            player.Do("run 2");
            EXPECT_FALSE(player.SeesBanner());
            return std::pair{banner, player.CanTap("Advert/skip")};
        };
        EXPECT_EQ(advertsInAMatch(), std::pair(true, true));

        player.OpenShop();
        player.Buy(removal);
        EXPECT_TRUE(player.HasPopup());
        EXPECT_EQ(advertsInAMatch(), std::pair(false, false));
        // The removal must hold after a restart too, not just in the run that bought it.
        player.Relaunch();
        EXPECT_EQ(advertsInAMatch(), std::pair(false, false));
    }
}

} // namespace
