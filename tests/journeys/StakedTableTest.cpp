/*
 * Checks with the ledger that a staked table takes its stake once for each match and returns it on
 * a draw. The first test, run for both editions, kills the app in mid-match and starts it again;
 * the second plays close briscola matches until one is drawn. Both use a configuration whose
 * staked table needs no unlocking.
 */
#include "journeys/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The first premium table is open from the start.
constexpr const char* kConfig = R"({"startingBalance": {"coins": 2000000}, "tables": [
    {"code": "free", "matchesToUnlock": 0, "stake": {}, "prize": {"coins": 3200}, "unlockReward": {}},
    {"code": "premium1", "matchesToUnlock": 0, "stake": {"coins": 5000}, "prize": {"coins": 10000},
     "unlockReward": {}}]})";

long StakesIn(const std::vector<std::string>& reasons) {
    return std::ranges::count(reasons, std::string("Stake at premium1"));
}

class StakedTable : public testing::TestWithParam<const char*> {};

TEST_P(StakedTable, AMatchCutOffByAKillIsPlayedAgainForTheStakeAlreadyPaidAndThePlayerIsToldSo) {
    Player player({"--edition", GetParam(), "--config", kConfig});
    player.Do("go home");
    player.Do("go match premium1");
    for (int turn = 0; turn < 3; ++turn)
        player.PlayTurn();
    player.Kill();

    player.Relaunch();
    player.Do("go home");
    // Read after the restart, when the stake has already been paid, so even a lost match must not
    // leave fewer coins than this.
    const int coins = player.Coins();
    player.Tap("HomePage/play");
    player.Await("the notice of the stake", [&] { return player.Shows("stands for this one"); });
    player.Tap("PopupSingleButton/confirm");
    player.AwaitNode("GameSingle");
    player.PlayMatch(Aim::Win);
    player.Do("go home");
    // The reasons outlive the kill, so a second stake for the replayed match would make this 2.
    EXPECT_EQ(StakesIn(player.LedgerReasons()), 1);
    EXPECT_GE(player.Coins(), coins);
    EXPECT_EQ(player.Balance(), player.Ledger());

    // The stake stood once: the next match there is staked again, without a word.
    player.Do("go match premium1");
    EXPECT_EQ(StakesIn(player.LedgerReasons()), 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, StakedTable, testing::Values("briscola", "scopa"));

/// Plays to the result view, aiming in turn to win and to lose a trick, which makes close matches.
void PlayClosely(Player& player) {
    // The count also rises on a popup or a wait, so the aim follows the rounds of this loop, not
    // the cards thrown.
    for (int turn = 0; player.Node() != "WinLose"; ++turn) {
        if (player.CanTap("PopupSingleButton/confirm"))
            player.Do("tap PopupSingleButton/confirm");
        else if (!player.PlayTurn(turn % 2 == 0 ? Aim::Win : Aim::Lose))
            player.Do("wait 2");
    }
}

TEST(StakedBriscola, ADrawGivesTheStakeBack) {
    // The coins last: 200 lost stakes of 5000 are 1000000, half of the starting balance.
    constexpr int kMostMatches = 200;
    Player player({"--edition", "briscola", "--config", kConfig});
    for (int match = 0; match < kMostMatches; ++match) {
        player.Do("go home");
        const int coins = player.Coins();
        // Marks where this match's rows begin, so the stakes of earlier, decided matches stay out
        // of the comparison.
        const auto rows = std::ssize(player.LedgerReasons());
        player.Do("go match premium1");
        PlayClosely(player);
        const nlohmann::json score = player.State().at("score");
        if (score.at("me") != score.at("foe"))
            continue;
        player.Await("the result", [&] { return player.Shows("It's a draw"); });
        player.Do("go home");
        const std::vector<std::string> reasons = player.LedgerReasons();
        EXPECT_EQ(std::vector(reasons.begin() + rows, reasons.end()),
                  (std::vector<std::string>{"Stake at premium1", "Stake back at premium1"}));
        EXPECT_EQ(player.Coins(), coins);
        EXPECT_EQ(player.Balance(), player.Ledger());
        return;
    }
    FAIL() << "no match of " << kMostMatches << " was drawn";
}

} // namespace
