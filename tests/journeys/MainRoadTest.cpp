/*
 * Follows a player along the main course of the game: matches won, lost and left, a premium table,
 * a new level and its wheel, and a later launch. The tests compare the balance that the game shows
 * with the ledger, so a payment missing from either side is noticed. Relaunching the same Player
 * shows what was really saved, and a relaunch with older preferences shows what is taken over from
 * them.
 */
#include "engine/io/Files.h"
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPremiumStake = 5000;

class MainRoad : public testing::TestWithParam<std::string> {
protected:
    Player player{{"--edition", GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, MainRoad, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

TEST_P(MainRoad, ASecondLaunchFindsEverythingAsItWas) {
    player.Do("go home");
    player.Do("choose deck notturne");
    player.Do("choose length LONG");
    // The whole player object is kept, so the comparison after the relaunch covers all its fields
    // and not just the two chosen here.
    const auto before = player.Do("run 1").at("player");
    ASSERT_EQ(before.at("deck"), "notturne");
    ASSERT_NE(before.at("name"), "");

    player.Relaunch();
    player.AwaitNode("HomePage");
    EXPECT_EQ(player.Do("go home").at("player"), before);
    EXPECT_EQ(player.Balance(), player.Ledger());
}

TEST(PreviousVersion, ItsMatchLengthIsCarriedOverOnce) {
    Player player;
    player.Do("go home");
    player.RelaunchWithPreferences({{"Is_Logged", 1}, {"optionsPoints", "21"}});
    EXPECT_EQ(player.Do("go home").at("player").at("length"), "LONG");
    // A length other than the imported one is chosen before the relaunch: importing "21" a second
    // time would bring LONG back.
    player.Do("choose length MIDDLE");
    player.Do("run 1");
    player.Relaunch();
    EXPECT_EQ(player.Do("go home").at("player").at("length"), "MIDDLE");
}

TEST_P(MainRoad, FromANewPlayerToAPremiumTable) {
    player.Do("go home");
    const int startingCoins = player.Coins();

    player.PlayUntil(Aim::Win);
    player.Do("go home");
    EXPECT_GT(player.Coins(), startingCoins);
    player.PlayUntil(Aim::Lose);
    player.Do("go home");
    EXPECT_EQ(player.Balance(), player.Ledger());

    // Four matches open the first premium table, and its reward pays the stake.
    player.PlayUntil(Aim::Win);
    player.PlayUntil(Aim::Win);
    player.Do("go home");
    EXPECT_GT(player.Level(), 1);
    const int beforeStake = player.Coins();
    player.Do("go match premium1");
    // The stake leaves the ledger as the match starts, before any result: with 6,000 coins, 1,000
    // remain at this point.
    EXPECT_EQ(player.Ledger().coins, beforeStake - kPremiumStake);
    player.PlayMatch(Aim::Win);
    player.Do("go home");
    // Taken once the premium match is settled; balance and ledger must both match it after the
    // relaunch, so nothing is paid twice or lost.
    const Player::Wallet earned = player.Balance();
    EXPECT_EQ(earned, player.Ledger());

    player.Relaunch();
    player.Do("go home");
    EXPECT_EQ(player.Balance(), earned);
    EXPECT_EQ(player.Ledger(), earned);
}

TEST_P(MainRoad, ALevelBringsOneSpinOfTheWheel) {
    // The first level is so low that one win passes it, and the growth so steep that the second
    // win below brings no further level.
    player.Relaunch({"--config", R"({"editions": {"BRISCOLA": {"firstLevel": 1, "levelGrowth": 9000},
                                                  "SCOPA": {"firstLevel": 1, "levelGrowth": 9000}}})"});
    player.Do("go home");
    player.Do("go match");
    player.PlayMatch(Aim::Win);
    player.Tap("TopBar/close");
    player.Tap("NewLevel/continue");
    player.AwaitNode("LuckyBonus");
    // Read after the match has paid and before the spin, so the gain checked below comes from the
    // wheel.
    const int beforeSpin = player.Ledger().coins;
    player.Tap("LuckyBonus/spin");
    player.Tap("LuckyBonus/collect");
    player.Do("go home");
    EXPECT_EQ(player.Level(), 2);
    EXPECT_GT(player.Coins(), beforeSpin);
    EXPECT_EQ(player.Balance(), player.Ledger());

    // Without a new level, the result leads straight into the next match.
    player.PlayUntil(Aim::Win);
    player.Tap("TopBar/close");
    player.AwaitNode("GameSingle");
}

TEST_P(MainRoad, LeavingAMatchForfeitsItAndTheNextOneStartsAfresh) {
    player.Do("go home");
    const Player::Wallet before = player.Balance();
    player.Do("go match");
    // PlayTurn is the condition, so a turn has really been played before the match is left.
    player.Await("a turn", [&] { return player.PlayTurn(); });
    player.Tap("TopBar/back");
    player.Tap("PopupRequester/cancel");
    player.AwaitNode("HomePage");
    EXPECT_TRUE(player.Do("run 10").at("table").is_null());
    // Leaving a free match neither costs nor pays anything, though time has run on since.
    EXPECT_EQ(player.Ledger(), before);

    player.Do("go match");
    player.Await("the deal", [&] { return !player.State().at("table").is_null(); });
    // An empty pile at the new deal shows that no card of the abandoned match was carried over.
    EXPECT_TRUE(player.State().at("table").at("pile").empty());
    player.PlayMatch(Aim::Win);
}

} // namespace
