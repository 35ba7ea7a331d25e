#include "journeys/Duel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// Longer than a claim is repeated under its number before it goes out as a new call.
constexpr double kSecondsDown = 100;
/// In frames of the apps, which pass far faster than the server's seconds.
constexpr int kLongestQuiet = 20000;
constexpr const char* kPending = "This match will be saved as soon as it is back";
constexpr const char* kNotSaved = "could not be saved";

std::size_t CardsToPlay(const Player& player) {
    return CardsIn(player, "deck").size() + CardsIn(player, "hand").size() + CardsIn(player, "foeHand").size();
}

/// Throws the game's last card, and gives whoever threw it once the other's table shows it: the server has counted it.
Player& ThrowTheLastCard(Duel& duel) {
    duel.PlayUntil("the last card", [&] {
        return CardsToPlay(duel.owner) == 1 && SeeTheSameCards(duel.owner, duel.guest) &&
               (HasTurn(duel.owner) || HasTurn(duel.guest));
    });
    Player& thrower = HasTurn(duel.owner) ? duel.owner : duel.guest;
    Player& other = duel.OpponentOf(thrower);
    duel.Await("the last card on the other table", [&] {
        if (HasTurn(thrower) || thrower.CanTap("choice/0"))
            thrower.PlayTurn();
        return CardsToPlay(other) == 0;
    });
    return thrower;
}

/// Goes from the result view to the home page as the back key leads there, and gives the word on the game that
/// waits there.
std::string WordOnTheHomePage(Duel& duel, Player& player) {
    duel.Await("the home page", [&] {
        // Away from the table, an app whose server was away reloads once it is back.
        if (player.CanTap("PopupIconSingleButton/confirm"))
            player.Do("tap PopupIconSingleButton/confirm");
        else if (player.Node() != "HomePage" && !player.HasPopup())
            player.Do("back");
        return player.Node() == "HomePage" && player.CanTap("PopupSingleButton/confirm");
    });
    const std::string word = player.TextOf("PopupSingleButton/message");
    return word;
}

using Case = std::tuple<std::string, bool>;

/// The server dies just after it has counted the last card of a game, before it answers a claim; the two then meet
/// again at once, or not.
class ServerKilledAtTheLastCard : public testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(, ServerKilledAtTheLastCard,
                         testing::Combine(testing::Values("briscola", "scopa"), testing::Bool()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "_rematch" : "");
                         });

TEST_P(ServerKilledAtTheLastCard, TheWinIsPaidToItsWinnerOnceWhenTheServerIsBackAndBothAreToldHowItWent) {
    const auto& [edition, rematch] = GetParam();
    // Deals whose first game has a winner at the end of its first hand.
    Duel duel(edition, false, edition == "scopa" ? 3 : 1);
    duel.MeetAtRandom();
    const std::array<Player*, 2> players = {&duel.owner, &duel.guest};
    const std::array coins = {duel.owner.Coins(), duel.guest.Coins()};
    ThrowTheLastCard(duel);
    duel.StopServer(Duel::Stop::Killed);

    // The result view does not wait for ever, nor says that the game earns nothing: its claim goes on.
    duel.PlayUntil("both results", [&] { return duel.owner.Node() == "WinLose" && duel.guest.Node() == "WinLose"; });
    for (const Player* player : players) {
        duel.Await("the word that the claim goes on", [&] { return player->Shows(kPending); });
        EXPECT_FALSE(player->Shows(kNotSaved));
    }
    const Player::Json score = duel.owner.State().at("score");
    ASSERT_NE(score.at("me"), score.at("foe")) << "pick a deal with a winner";
    Player& winner = score.at("me") > score.at("foe") ? duel.owner : duel.guest;
    Player& loser = duel.OpponentOf(winner);
    const int winnersCoins = coins.at(&winner == &duel.owner ? 0 : 1);
    duel.Run(kSecondsDown);
    duel.StartServer();

    duel.Await("the win paid", [&] { return winner.Coins() == winnersCoins + Duel::kRandomPrize; });
    EXPECT_NE(WordOnTheHomePage(duel, winner).find("You won your match against"), std::string::npos);
    EXPECT_NE(WordOnTheHomePage(duel, loser).find("without a win this time"), std::string::npos);
    for (Player* player : players)
        duel.Tap(*player, "PopupSingleButton/confirm");
    // Nothing is paid twice, whether or not the two play again at once.
    if (rematch) {
        duel.MeetAtRandom();
        duel.Finish();
    } else {
        duel.Run(kSecondsDown);
        EXPECT_EQ(winner.Coins(), winnersCoins + Duel::kRandomPrize);
        EXPECT_EQ(loser.Coins(), coins.at(&loser == &duel.owner ? 0 : 1));
    }
    for (const Player* player : players)
        EXPECT_EQ(player->Balance(), player->Ledger(duel.ServerFolder()));
}

TEST(AClaimCutOffByAKill, IsSentAgainByTheAppAfterItRestartsAndTheWinnerIsPaidOnceAndTold) {
    Duel duel("briscola", false, 1);
    duel.MeetAtRandom();
    const std::array coins = {duel.owner.Coins(), duel.guest.Coins()};
    ThrowTheLastCard(duel);
    duel.StopServer(Duel::Stop::Killed);
    duel.PlayUntil("both results", [&] { return duel.owner.Node() == "WinLose" && duel.guest.Node() == "WinLose"; });
    const Player::Json score = duel.owner.State().at("score");
    Player& winner = score.at("me") > score.at("foe") ? duel.owner : duel.guest;
    const int winnersCoins = coins.at(&winner == &duel.owner ? 0 : 1);

    // The winner's app is closed while the server is away, and started again once it is back.
    duel.Kill(winner);
    duel.StartServer();
    duel.Restart(winner);
    duel.Await("the win paid", [&] { return winner.Coins() == winnersCoins + Duel::kRandomPrize; });
    EXPECT_NE(WordOnTheHomePage(duel, winner).find("You won your match against"), std::string::npos);
    duel.Tap(winner, "PopupSingleButton/confirm");
    // Nothing is claimed or told again at the next start.
    duel.Restart(winner);
    duel.Run(kSecondsDown);
    EXPECT_FALSE(winner.HasPopup()) << winner.State().at("popups");
    EXPECT_EQ(winner.Coins(), winnersCoins + Duel::kRandomPrize);
    EXPECT_EQ(winner.Balance(), winner.Ledger(duel.ServerFolder()));
}

TEST(AWinThatTheServerPaysByItself, ReachesTheBalanceAndTheRecordOfTheRunningAppWithAWordToThePlayer) {
    // Nobody's claim comes in time: the server pays each member by itself, soon after the end.
    Duel duel("briscola", false, 1, Duel::kIdleSeconds, 0, {{"online", {{"unclaimedPaidAfterSeconds", 1}}}});
    duel.MeetAtRandom();
    const std::array<Player*, 2> players = {&duel.owner, &duel.guest};
    const std::array coins = {duel.owner.Coins(), duel.guest.Coins()};
    ThrowTheLastCard(duel);
    // The server's clock is the machine's, which the apps' outrun while their calls vanish.
    const auto paidByTheServer = [&] {
        return duel.owner.Ledger(duel.ServerFolder()).coins + duel.guest.Ledger(duel.ServerFolder()).coins ==
               coins[0] + coins[1] + Duel::kRandomPrize;
    };
    for (Player* player : players)
        player->Do("network silent");
    for (int step = 0; !paidByTheServer(); ++step) {
        ASSERT_LT(step, kLongestQuiet) << "the server did not pay the game";
        for (Player* player : players)
            player->Do("run 0.02");
    }
    for (Player* player : players)
        player->Do("network up");

    duel.PlayUntil("both results", [&] { return duel.owner.Node() == "WinLose" && duel.guest.Node() == "WinLose"; });
    const Player::Json score = duel.owner.State().at("score");
    Player& winner = score.at("me") > score.at("foe") ? duel.owner : duel.guest;
    const int winnersCoins = coins.at(&winner == &duel.owner ? 0 : 1);
    duel.Await("the win paid", [&] { return winner.Coins() == winnersCoins + Duel::kRandomPrize; });
    const std::string word = WordOnTheHomePage(duel, winner);
    EXPECT_NE(word.find("You won your match against"), std::string::npos) << word;
    EXPECT_NE(word.find("It gave you 5,000 coins"), std::string::npos) << word;
    duel.Run(2);
    winner.Do("shot " + (std::filesystem::path(testing::TempDir()) / "paid-by-the-server.png").string());
    duel.Tap(winner, "PopupSingleButton/confirm");
    // The record counts the win.
    duel.Tap(winner, "TopBar/avatar");
    duel.Await("the profile", [&] { return winner.TextOf("Profile/gamesWon") == "100%"; });
    EXPECT_EQ(winner.TextOf("Profile/totalGames"), "1");
    for (const Player* player : players)
        EXPECT_EQ(player->Balance(), player->Ledger(duel.ServerFolder()));
}

} // namespace
