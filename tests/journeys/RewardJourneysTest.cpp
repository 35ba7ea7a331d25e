/*
 * Plays the app as one player through what earns coins and gems: the daily prize, the views after
 * a win, videos, the light wheels and the shop's free spot. The amounts shown, the balance and the
 * backend's ledger have to agree. Each test runs once per edition on a new player, whose data
 * folder outlives kills and restarts. The fixture's helpers win matches until one brings the
 * wanted prize, then take it or have the backend refuse it.
 */
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

/// A day after the driver's own date.
const std::vector<std::string> kNextDay{"--date", "2026-03-15"};
// A bound on the matches won for one reward, so that a reward that never comes ends the test
// instead of looping forever.
constexpr int kMostWins = 40;

class RewardJourney : public testing::TestWithParam<std::string> {
protected:
    /// Stops at the first view after the splash screen.
    void Relaunch(const std::vector<std::string>& options = {}) {
        player.Relaunch(options);
        // The condition also acts: a consent notice may cover the start-up, and is agreed to
        // whenever it can be reached while the wait goes on.
        player.Await("the end of the start-up", [&] {
            if (player.CanTap("ConsentNotice/agree"))
                player.Tap("ConsentNotice/agree");
            return !player.Node().empty() && player.Node() != "Splash";
        });
    }

    // Tap waits until the control can be reached, so the video plays for as long as the advert
    // holds its close control back.
    void WatchVideo() { player.Tap("Advert/close"); }

    void SkipVideo() {
        player.Tap("Advert/skip");
        player.Do("run 2");
        EXPECT_FALSE(player.State().at("busy"));
    }

    /// The backend fails the call that the tap causes, and the player is told.
    void TapAndBeRefused(const std::string& control) {
        // The control is waited for before the failure is set, so that no waiting lies between the
        // two in which another call could meet the failure.
        player.Await(control, [&] { return player.CanTap(control); });
        const Player::Wallet before = player.Balance();
        player.Do("spoil +1 fail");
        player.Tap(control);
        player.Await("the refusal", [&] { return player.Shows("We could not collect your prize."); });
        player.Tap("PopupSingleButton/confirm");
        // The app's own count and the backend's ledger are checked apart: a prize added on the
        // device alone would show in the first, one booked despite the refusal in the second.
        EXPECT_EQ(player.Do("run 1").at("player").at("coins"), before.coins);
        EXPECT_EQ(player.Ledger(), before);
    }

    // Asks the condition once after each win, on the result view. The condition may itself tap its
    // way onward, and the next round then starts from wherever that led.
    void WinUntil(const std::function<bool()>& condition) {
        for (int win = 0; win < kMostWins; ++win) {
            player.PlayUntil(Aim::Win);
            player.Do("run 3");
            if (condition())
                return;
        }
        // An exception ends the whole test, where a fatal assertion would only return from this
        // helper and let the caller go on without the reward.
        throw std::runtime_error("No win brought the reward");
    }

    void WinUntilOffered() {
        WinUntil([&] { return player.CanTap("WinLose/multiplier"); });
    }

    void ReachTheBonusWheel() {
        // Closing the result shows whether the win brought a level: the chain then goes to the new
        // level's view, and otherwise another match is won.
        WinUntil([&] { return player.Do("tap TopBar/close").at("node") == "NewLevel"; });
        // The views before the wheel name their control after themselves, so "NewLevel" is left by
        // "NewLevel/continue", and a new frame's view, if one comes between, in the same way.
        while (player.Do("run 1").at("node") != "LuckyBonus")
            player.Tap(player.Node() + "/continue");
    }

    /// Stops the light, and gives the coins that the view says were won.
    int StopTheLight(const std::string& view) {
        player.Tap(view + "/stop");
        player.Await("the prize", [&] { return !player.TextOf(view + "/reward").empty(); });
        return FirstNumber(player.TextOf(view + "/reward"));
    }

    /// Spins the bonus wheel that is showing, checks that it pays the prize it shows, and collects it.
    static void SpinTheBonusWheel(Player& spinner) {
        // The balance is compared before the prize is collected, so the spin itself has to pay,
        // and collecting only moves on.
        const int coins = spinner.Coins();
        spinner.Tap("LuckyBonus/spin");
        spinner.Await("the prize", [&] { return !spinner.TextOf("LuckyBonus/prize").empty(); });
        EXPECT_EQ(spinner.Coins(), coins + FirstNumber(spinner.TextOf("LuckyBonus/prize")));
        spinner.Tap("LuckyBonus/collect");
    }

    // Dots and commas go first, as they group thousands: "1.500" gives 1500, not 1. A text without
    // a digit throws std::out_of_range, so callers wait until the text is there.
    static int FirstNumber(std::string text) {
        std::erase_if(text, [](char c) { return c == '.' || c == ','; });
        return std::stoi(text.substr(text.find_first_of("0123456789")));
    }

    // Leaves the app restarted with the player's first options, so a later date given to an
    // earlier relaunch no longer holds afterwards.
    void ExpectTheBarToMatchTheLedger() {
        const Player::Wallet ledger = player.Ledger();
        EXPECT_EQ(player.Balance(), ledger);
        Relaunch();
        player.Await("the top bar", [&] { return !player.TextOf("TopBar/coins").empty(); });
        EXPECT_EQ(FirstNumber(player.TextOf("TopBar/coins")), ledger.coins);
        EXPECT_EQ(FirstNumber(player.TextOf("TopBar/gems")), ledger.gems);
    }

    Player player{{"--edition", GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, RewardJourney, testing::Values("briscola", "scopa"),
                         [](const auto& it) { return it.param; });

TEST_P(RewardJourney, TheDailyPrizeIsPaidOnceADayAndWaitsAfterAFailure) {
    player.Do("go home");
    const int coins = player.Coins();
    // A second start on the same date must stay on the home page, with no daily prize offered.
    Relaunch();
    player.AwaitNode("HomePage");
    EXPECT_EQ(player.Do("run 5").at("node"), "HomePage");

    Relaunch(kNextDay);
    player.AwaitNode("DailyPrize");
    player.Do("run 2");
    TapAndBeRefused("DailyPrize/collect");
    EXPECT_EQ(player.Node(), "HomePage");

    Relaunch(kNextDay);
    player.Tap("DailyPrize/collect");
    player.AwaitNode("HomePage");
    // Exactly one prize of 1500 over both starts of that day: the refused attempt paid nothing and
    // did not use the prize up.
    EXPECT_EQ(player.Coins(), coins + 1500);
    ExpectTheBarToMatchTheLedger();
}

TEST_P(RewardJourney, AMatchDealtByContinueCountsUpFromTheBalanceThatThePlayerHas) {
    player.PlayUntil(Aim::Win);
    // The win may also have brought a level, whose wheel pays before the next deal.
    while (player.Do("run 1").at("node") != "GameSingle") {
        if (player.Node() == "WinLose")
            player.Tap("TopBar/close");
        else if (player.Node() == "LuckyBonus") {
            player.Tap({"LuckyBonus/spin", "LuckyBonus/collect"});
            player.AwaitNode("GameSingle");
        } else
            player.Tap(player.Node() + "/continue");
    }
    // Read at the new table, after any wheel has paid. The wait below stops as soon as the counter
    // has a text, so it catches the start of the count: with 5000 held here, it must begin at
    // 5000, before the win is added.
    const int coins = player.Coins();
    player.PlayMatch(Aim::Win);
    player.Await("the result's bar", [&] { return !player.TextOf("WinLose/coins").empty(); });
    EXPECT_EQ(FirstNumber(player.TextOf("WinLose/coins")), coins);
}

TEST_P(RewardJourney, SharingAWinOrALevelSavesItsPictureAndMovesTheChainOn) {
    int shares = 0;
    const auto share = [&] {
        const std::string view = player.Node();
        player.Tap({view + "/share", "ShareSheet/done"});
        player.Await("the view after " + view, [&] { return player.Node() != view; });
        const std::string picture = "fenwaldo-" + std::to_string(++shares) + ".jpg";
        // file_size throws when the picture is missing, and the bound catches one that was saved
        // almost empty.
        EXPECT_GT(std::filesystem::file_size(player.Folder() / "Shared" / picture), 10'000U);
        return player.Node();
    };
    // Each win is shared, with or without a level, so the picture's number goes on rising through
    // the whole test.
    WinUntil([&] { return share() == "NewLevel"; });
    if (share() == "NewFrame")
        share();
    EXPECT_EQ(player.Node(), "LuckyBonus");
}

TEST_P(RewardJourney, TheBonusWheelPaysWhatItShowsAndNothingWhenRefused) {
    ReachTheBonusWheel();
    TapAndBeRefused("LuckyBonus/spin");

    ReachTheBonusWheel();
    SpinTheBonusWheel(player);
    player.AwaitNode("GameSingle");
    ExpectTheBarToMatchTheLedger();
}

TEST_P(RewardJourney, TheKeyOfTheSpinCoversNoTextInAnyWindow) {
    ReachTheBonusWheel();
    for (const char* size : {"1280x800", "450x900"}) {
        SCOPED_TRACE(size);
        player.Do(std::string("size ") + size);
        EXPECT_EQ(player.TextUnderTheKeyOf("LuckyBonus/spin"), "");
    }
    SpinTheBonusWheel(player);
}

TEST_P(RewardJourney, EachViewOfTheChainShowsTheCoinsThatThePlayerHolds) {
    // The counter runs up to a new balance over time, so after a payment this is awaited, not
    // checked at once.
    const auto shows = [&](const std::string& counter) {
        return !player.TextOf(counter).empty() && FirstNumber(player.TextOf(counter)) == player.Coins();
    };
    WinUntil([&] {
        player.Await("the result's count", [&] { return shows("WinLose/coins"); });
        return player.Do("tap TopBar/close").at("node") == "NewLevel";
    });
    while (player.Do("run 1").at("node") != "LuckyBonus")
        player.Tap(player.Node() + "/continue");
    EXPECT_TRUE(shows("LuckyBonus/coins")) << player.TextOf("LuckyBonus/coins") << " of " << player.Coins();
    player.Tap("LuckyBonus/spin");
    player.Tap("LuckyBonus/collect");
    player.Await("the count of the prize", [&] { return shows("LuckyBonus/coins"); });
    player.AwaitNode("GameSingle");
    EXPECT_TRUE(shows("TopBar/coins"));
}

TEST_P(RewardJourney, ABonusWheelClosedUnspunIsOfferedOnTheHomePageAndPaysOnce) {
    ReachTheBonusWheel();
    // Rows are counted, not coins, so that a second payment for the same wheel shows whatever its
    // prize. Earlier levels may have left rows too, hence the count beforehand.
    const auto bonusesPaid = [&] { return std::ranges::count(player.LedgerReasons(), "Level bonus"); };
    const auto paidBefore = bonusesPaid();
    player.Tap("TopBar/close");
    player.AwaitNode("GameSingle");
    player.Do("back");
    // The popup asks about leaving the table, and its cancel control is the one that leaves.
    player.Tap("PopupRequester/cancel");
    player.AwaitNode("LuckyBonus");
    SpinTheBonusWheel(player);
    player.AwaitNode("HomePage");
    EXPECT_EQ(player.Do("run 5").at("node"), "HomePage");
    EXPECT_EQ(bonusesPaid(), paidBefore + 1);
    ExpectTheBarToMatchTheLedger();
    // The check above restarted the app, so this shows that a new start does not offer the spent
    // wheel again either.
    EXPECT_EQ(player.Do("run 5").at("node"), "HomePage");
}

TEST_P(RewardJourney, ABonusWheelCutOffByAKillAtTheNewLevelViewIsOfferedAtTheNextStart) {
    WinUntil([&] { return player.Do("tap TopBar/close").at("node") == "NewLevel"; });
    player.Kill();
    Relaunch();
    player.AwaitNode("LuckyBonus");
    SpinTheBonusWheel(player);
    player.AwaitNode("HomePage");
    ExpectTheBarToMatchTheLedger();
}

TEST_P(RewardJourney, OnlyAVideoThatIsWatchedAndSavedDoublesAWin) {
    WinUntilOffered();
    int coins = player.Coins();
    player.Tap("WinLose/multiplier");
    SkipVideo();
    EXPECT_EQ(player.Ledger().coins, coins);

    WinUntilOffered();
    player.Tap("WinLose/multiplier");
    // Closing the watched video is what calls the backend, so this stands in for WatchVideo with
    // the call refused.
    TapAndBeRefused("Advert/close");
    EXPECT_FALSE(player.Shows("×2"));

    WinUntilOffered();
    coins = player.Coins();
    player.Tap("WinLose/multiplier");
    WatchVideo();
    player.Do("run 4");
    EXPECT_GE(player.Coins(), coins + 3200);
    EXPECT_TRUE(player.Shows("×2"));
    EXPECT_EQ(FirstNumber(player.TextOf("WinLose/coins")), player.Coins());
    ExpectTheBarToMatchTheLedger();
}

TEST_P(RewardJourney, AVideoEarnsTheLightWheelWhichOpensTheGoldOneForAWhile) {
    player.Do("go home");
    int coins = player.Coins();
    player.Tap("HomePage/wheel");
    player.Tap("PushWin/obtain");
    SkipVideo();
    EXPECT_FALSE(player.CanTap("PushWin/stop"));

    player.Tap("PushWin/obtain");
    WatchVideo();
    TapAndBeRefused("PushWin/stop");

    // The refused stop paid nothing, and another video is watched for the next try.
    player.Tap("PushWin/obtain");
    WatchVideo();
    coins += StopTheLight("PushWin");
    EXPECT_EQ(player.Coins(), coins);

    player.Tap("PushWinGold/obtain");
    player.Tap("PurchaseSheet/cancel");
    player.Do("run 2");
    EXPECT_FALSE(player.CanTap("PushWinGold/stop"));

    player.Tap("PushWinGold/obtain");
    player.Tap("PurchaseSheet/buy");
    coins += StopTheLight("PushWinGold");
    EXPECT_EQ(player.Coins(), coins);

    // The gold offer still stands after a run of 500 and is over within 100 more, when the player
    // is sent home and the wheel opens on the plain one again.
    EXPECT_EQ(player.Do("run 500").at("node"), "PushWinGold");
    EXPECT_EQ(player.Do("run 100").at("node"), "HomePage");
    player.Tap("HomePage/wheel");
    player.AwaitNode("PushWin");
    ExpectTheBarToMatchTheLedger();
}

TEST_P(RewardJourney, AGoldSpinCutOffByAKillIsStillOwedAfterTheOfferHasEnded) {
    player.Do("go home");
    player.Tap("HomePage/wheel");
    player.Tap("PushWin/obtain");
    WatchVideo();
    StopTheLight("PushWin");
    player.Tap("PushWinGold/obtain");
    player.Tap("PurchaseSheet/buy");
    player.Await("the running light", [&] { return player.CanTap("PushWinGold/stop"); });
    player.Kill();

    Relaunch(kNextDay);
    player.Do("go home");
    // Read after the start-up, so that nothing paid on the way home counts towards the spin.
    const int coins = player.Coins();
    player.Tap("HomePage/wheel");
    // No purchase sheet is answered this time: the spin bought before the kill is still owed, and
    // the light runs at once.
    player.Tap("PushWinGold/obtain");
    const int prize = StopTheLight("PushWinGold");
    player.AwaitNode("HomePage");
    EXPECT_EQ(player.Coins(), coins + prize);
    ExpectTheBarToMatchTheLedger();
}

TEST_P(RewardJourney, TheFreeSpotsGemsComeOutOfAChestThatReturnsToTheShop) {
    player.Do("go home");
    const int gems = player.Balance().gems;
    player.Tap("HomePage/shop");
    player.Tap("Shop/free");
    WatchVideo();
    player.Tap("OpenChest/close");
    player.AwaitNode("Shop");
    EXPECT_EQ(player.Do("run 2").at("node"), "Shop");
    EXPECT_EQ(player.Balance().gems, gems + 5);
    ExpectTheBarToMatchTheLedger();
}

/// Levels so close together that any win reaches two or more of them.
constexpr const char* kLevelsCloseTogether =
    R"({"editions": {"BRISCOLA": {"firstLevel": 60, "levelGrowth": 0}, "SCOPA": {"firstLevel": 20, "levelGrowth": 0}}})";

TEST_P(RewardJourney, TwoLevelsInOneMatchBringTwoWheelsThatBothPay) {
    // The levels' configuration has to be there from the first launch, so this test has a player
    // of its own beside the fixture's.
    Player climber{{"--edition", GetParam(), "--config", kLevelsCloseTogether}};
    int levelBefore = 0;
    do {
        climber.Do("go home");
        // Read anew before each match, since a lost one may also have moved the level.
        levelBefore = climber.Level();
        climber.Do("go match");
    } while (!climber.PlayMatch(Aim::Win));

    std::vector<std::string> titles;
    while (climber.Do("run 1").at("node") != "GameSingle") {
        if (climber.Node() == "WinLose") {
            climber.Tap("TopBar/close");
        } else if (climber.CanTap(climber.Node() + "/continue")) {
            climber.Tap(climber.Node() + "/continue");
        } else if (climber.CanTap("LuckyBonus/spin")) {
            titles.push_back(climber.TextOf("LuckyBonus/ribbonText"));
            SpinTheBonusWheel(climber);
        }
    }
    ASSERT_GE(climber.Level(), levelBefore + 2);
    ASSERT_EQ(std::ssize(titles), climber.Level() - levelBefore);
    // The wheels come in the order of the levels: from level 3 to 5, the first ribbon names 4 and
    // the second 5.
    for (std::size_t wheel = 0; wheel < titles.size(); ++wheel)
        EXPECT_NE(titles[wheel].find(std::to_string(levelBefore + 1 + static_cast<int>(wheel))), std::string::npos)
            << titles[wheel];
    EXPECT_EQ(climber.Balance(), climber.Ledger());
}

} // namespace
