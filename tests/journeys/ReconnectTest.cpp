#include "journeys/Duel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// Longer than the computer waits before it takes an absent member's seat, and than any one call is repeated.
constexpr double kSecondsDown = 120;
constexpr double kSecondsShort = 6;
/// The server's setting.
constexpr std::int32_t kServersReconnectSeconds = 30;
/// The server notices a dropped channel only when its heartbeat fails, and the computer then waits as long again.
constexpr double kSecondsLongDrop = 90;
constexpr double kChoiceStep = 0.5;
/// The server's own wait, in its time, for a member who throws nothing with their channel open: shorter than its
/// setting, and longer than the two drivers take between two throws.
constexpr std::int32_t kIdleSecondsShort = 4;
/// Far longer than that, in the apps' time, which runs ahead of the server's.
constexpr double kSecondsIdle = 600;

using Case = std::tuple<std::string, Duel::Stop>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [edition, stop] = info.param;
    return edition + (stop == Duel::Stop::Killed ? "_killed" : "_stopped");
}

std::size_t CardsToPlay(const Player& player) {
    return CardsIn(player, "deck").size() + CardsIn(player, "hand").size() + CardsIn(player, "foeHand").size();
}

class ServerRestart : public testing::TestWithParam<Case> {
protected:
    Duel duel{std::get<0>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, ServerRestart,
                         testing::Combine(testing::Values("briscola", "scopa"),
                                          testing::Values(Duel::Stop::Terminated, Duel::Stop::Killed)),
                         NameOf);

TEST_P(ServerRestart, BothAppsReconnectOnTheirOwnAndTheMatchFinishesAndPaysOnce) {
    // A killed server meets a friendly match, whose stakes were taken before it.
    if (std::get<Duel::Stop>(GetParam()) == Duel::Stop::Killed)
        duel.MeetByChallenge();
    else
        duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(duel.owner) <= 24 && HasTurn(duel.owner); });
    duel.StopServer(std::get<Duel::Stop>(GetParam()));

    // A throw while the server is away goes out once it is back.
    const std::size_t left = CardsToPlay(duel.owner);
    ASSERT_TRUE(duel.owner.PlayTurn());
    // A Scopa card that captures in more than one way waits for the player's choice before it goes. The app's
    // "Reconnecting" notice covers the chooser from the moment the app sees the server gone, which may come before or
    // after the chooser opens; the choice is made whenever the chooser can be reached.
    const auto chooseCapture = [&] {
        if (duel.owner.CanTap("choice/0"))
            duel.owner.PlayTurn();
    };
    for (double waited = 0; waited < kSecondsDown; waited += kChoiceStep) {
        duel.Run(kChoiceStep);
        chooseCapture();
    }
    for (const Player* player : {&duel.owner, &duel.guest}) {
        EXPECT_TRUE(player->Shows("Reconnecting")) << player->State().at("popups");
        EXPECT_TRUE(player->Shows("Your match is kept"));
        EXPECT_FALSE(player->Shows("Network error"));
    }
    duel.StartServer();

    duel.Await("the throw on both tables", [&] {
        chooseCapture();
        return CardsToPlay(duel.guest) < left;
    });
    duel.AwaitSameTable();
    duel.Finish();
}

/// A drop shorter than the computer's wait, and one after which the computer has thrown for the member.
class DroppedChannel : public testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(, DroppedChannel, testing::Values(kSecondsShort, kSecondsLongDrop),
                         [](const testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "_seconds";
                         });

TEST_P(DroppedChannel, TheMemberTakesTheGameUpFromWhereTheServerHasItOnceTheChannelIsBack) {
    // The server's own wait, in its time, is far longer than the short drop, and none for the long one.
    Duel duel("briscola", false, {}, Duel::kIdleSeconds, GetParam() == kSecondsShort ? kServersReconnectSeconds : 0);
    duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(duel.owner) <= 24 && HasTurn(duel.owner); });

    const std::size_t left = CardsToPlay(duel.owner);
    duel.guest.Do("network drop");
    // The owner throws whenever it is their turn, so that the computer has the guest's turns to take, until it has
    // taken one.
    std::size_t ownersThrows = 0;
    const auto computerHasThrown = [&] { return left - CardsToPlay(duel.owner) > ownersThrows; };
    for (double waited = 0; waited < GetParam() && !computerHasThrown(); waited += kChoiceStep) {
        if (HasTurn(duel.owner) && duel.owner.PlayTurn())
            ++ownersThrows;
        duel.Run(kChoiceStep);
    }
    ASSERT_GT(ownersThrows, 0U);
    EXPECT_TRUE(duel.guest.Shows("Reconnecting")) << duel.guest.State().at("popups");
    ASSERT_EQ(CardsToPlay(duel.guest), left) << "the throw came on a channel that was down";
    // After the long drop the owner's computer has taken the guest's seat, and thrown for them.
    const std::size_t thrown = left - CardsToPlay(duel.owner);
    EXPECT_EQ(computerHasThrown(), GetParam() == kSecondsLongDrop) << thrown << " throws, the owner's " << ownersThrows;

    duel.guest.Do("network up");
    duel.Await("the throws on the guest's table", [&] { return CardsToPlay(duel.guest) <= left - thrown; });
    duel.AwaitSameTable();
    EXPECT_FALSE(duel.guest.Shows("Network error"));
    duel.Finish();
}

/// Lets the member throw nothing, their channel open, until the other's computer has thrown for them.
void IdleUntilTheComputerThrowsFor(Duel& duel, Player& idler) {
    Player& other = duel.OpponentOf(idler);
    const std::size_t left = CardsToPlay(other);
    for (double waited = 0; waited < kSecondsIdle && CardsToPlay(other) == left; waited += kChoiceStep)
        duel.Run(kChoiceStep);
    ASSERT_LT(CardsToPlay(other), left) << "the other's computer has thrown for the idle member";
    EXPECT_EQ(CardsToPlay(idler), left) << "the computer's throws reach nobody";
    EXPECT_FALSE(other.Shows("Network error"));
}

/// The owner plays the match to its end against their computer, while the guest is away; gives whether the guest won,
/// and the guest's points and the owner's.
std::tuple<bool, int, int> OwnerPlaysTheMatchOut(Duel& duel) {
    for (int step = 0; duel.owner.Node() != "WinLose"; ++step) {
        if (step >= 3000) {
            ADD_FAILURE() << "the owner's match never ended";
            return {};
        }
        if (duel.owner.Node() == "EndMatch")
            duel.owner.Do("go next");
        else if (duel.owner.Node() == "GameSingle")
            duel.owner.PlayTurn();
        duel.Run(kChoiceStep);
    }
    const Player::Json& score = duel.owner.State().at("score");
    return {score.at("foe") > score.at("me"), score.at("foe"), score.at("me")};
}

/// The guest, back home, is told how the match ended by the server's count, and closes the notice.
void ExpectToldHowTheMatchEnded(Duel& duel, bool guestWon, int guestsPoints, int ownersPoints) {
    duel.Await("the guest told that the match ended",
               [&] { return duel.guest.Node() == "HomePage" && duel.guest.Shows("your match ended"); });
    EXPECT_EQ(duel.guest.Shows("You won it"), guestWon) << duel.guest.State().at("popups");
    EXPECT_TRUE(duel.guest.Shows(fmt::format("{} to {}", guestsPoints, ownersPoints)))
        << duel.guest.State().at("popups");
    duel.Tap(duel.guest, "PopupSingleButton/confirm");
    duel.Run(kSecondsShort);
}

TEST(OnlineMatchWithAnIdleMember, TheComputerPlaysForAMemberWhoIdlesUntilTheyAreBackAndOnceMoreUntilTheGameEnds) {
    Duel duel("briscola", false, {}, kIdleSecondsShort);
    duel.MeetAtRandom();
    const int guestsCoins = duel.guest.Coins();
    duel.PlayUntil("the guest's turn", [&] { return CardsToPlay(duel.guest) <= 30 && HasTurn(duel.guest); });

    // The guest's app stays at the table, its channel open, and throws nothing, until the owner's computer has thrown
    // for them; the guest's app says so meanwhile.
    const std::size_t left = CardsToPlay(duel.owner);
    IdleUntilTheComputerThrowsFor(duel, duel.guest);
    EXPECT_TRUE(duel.guest.Shows("the computer is playing for you")) << duel.guest.State().at("popups");
    // Behind the popup the guest's table calls on nobody, and the owner's says who plays the guest's cards.
    EXPECT_FALSE(duel.guest.Shows("Your turn"));
    EXPECT_TRUE(duel.guest.Shows("Computer plays"));
    EXPECT_TRUE(duel.owner.Shows("Computer playing"));

    // Back, the guest takes the game up from the owner's table, and their seat with it.
    duel.Tap(duel.guest, "PopupSingleButton/confirm");
    duel.Await("the guest's table taken up", [&] { return CardsToPlay(duel.guest) < left; });
    duel.AwaitSameTable();
    EXPECT_FALSE(duel.owner.Shows("Computer playing"));
    EXPECT_FALSE(duel.guest.Shows("Computer plays"));

    // Idle once more in the same game, the guest has the computer play for them until it ends, and no way back.
    duel.PlayUntil("the guest's turn again", [&] { return CardsToPlay(duel.guest) <= 16 && HasTurn(duel.guest); });
    IdleUntilTheComputerThrowsFor(duel, duel.guest);
    EXPECT_TRUE(duel.guest.Shows("until this game ends")) << duel.guest.State().at("popups");
    EXPECT_FALSE(duel.guest.Shows("I'm back"));
    EXPECT_FALSE(duel.guest.Shows("Your turn"));
    EXPECT_TRUE(duel.owner.Shows("Computer playing"));
    const auto [guestWon, guestsPoints, ownersPoints] = OwnerPlaysTheMatchOut(duel);

    // The guest's app hears of the end on its own, and says how it went by the server's count; paid once, it goes
    // home.
    ExpectToldHowTheMatchEnded(duel, guestWon, guestsPoints, ownersPoints);
    EXPECT_EQ(duel.guest.Coins(), guestsCoins + (guestWon ? Duel::kRandomPrize : 0));
    for (const Player* player : {&duel.owner, &duel.guest})
        EXPECT_EQ(player->Balance(), player->Ledger(duel.ServerFolder()));
}

TEST(OnlineMatchWithAnIdleMember, AMemberBackAfterTheComputerPlayedTheMatchOutIsToldItEndedAndGoesHomePaidOnce) {
    Duel duel("briscola", false, {}, kIdleSecondsShort);
    duel.MeetAtRandom();
    const int guestsCoins = duel.guest.Coins();
    duel.PlayUntil("the guest's turn", [&] { return CardsToPlay(duel.guest) <= 30 && HasTurn(duel.guest); });

    IdleUntilTheComputerThrowsFor(duel, duel.guest);
    const auto [guestWon, guestsPoints, ownersPoints] = OwnerPlaysTheMatchOut(duel);

    // Back, the guest is not left at a dead table: they hear how their match ended, and go home, paid once.
    duel.Tap(duel.guest, "PopupSingleButton/confirm");
    ExpectToldHowTheMatchEnded(duel, guestWon, guestsPoints, ownersPoints);
    EXPECT_EQ(duel.guest.Node(), "HomePage");
    EXPECT_FALSE(duel.guest.Shows("your match ended"));
    EXPECT_EQ(duel.guest.Coins(), guestsCoins + (guestWon ? Duel::kRandomPrize : 0));
    for (const Player* player : {&duel.owner, &duel.guest})
        EXPECT_EQ(player->Balance(), player->Ledger(duel.ServerFolder()));
}

TEST(ServerRestartWithALeaver, AMemberWhoLeavesWhileTheServerIsAwayLosesAndTheOtherIsPaidOnceItIsBack) {
    Duel duel("briscola");
    duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(duel.owner) <= 24; });
    duel.StopServer(Duel::Stop::Terminated);
    duel.Run(kSecondsShort);

    // Leaving is asked, as from the table's back button.
    duel.Tap(duel.owner, "PopupReconnecting/confirm");
    duel.Tap(duel.owner, "PopupRequester/cancel");
    duel.Await("the lobby", [&] { return duel.owner.Node() == "Multiplayer"; });
    duel.Leave(duel.owner);
    duel.Run(kSecondsDown);
    duel.StartServer();
    // The leaver's app tells the server once it is back; the computer then plays for the leaver, and may win the
    // game, which pays them nothing.
    duel.Run(kSecondsShort);
    duel.Kill(duel.owner);
    duel.Finish();
}

TEST(DroppedChannelWithALeaver, AMemberWhoseChannelWasDownWhenTheOtherLeftFinishesAgainstTheComputerAndIsPaid) {
    // A drop shorter than the server waits before it gives the seat to the other's computer.
    Duel duel("briscola", false, {}, Duel::kIdleSeconds, kServersReconnectSeconds);
    duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(duel.owner) <= 24; });
    duel.guest.Do("network drop");

    // The news of the leaving comes on the channel that is down; the leaver stays online, in the lobby.
    duel.Tap(duel.owner, "TopBar/back");
    duel.Tap(duel.owner, "PopupRequester/cancel");
    duel.Await("the lobby", [&] { return duel.owner.Node() == "Multiplayer"; });
    duel.Leave(duel.owner);
    duel.Run(kSecondsShort);
    duel.guest.Do("network up");

    duel.PlayUntil("the guest's result", [&] { return !duel.guest.State().at("score").is_null(); });
    duel.Kill(duel.owner);
    duel.Finish();
}

TEST(ServerRestartDuringASearch, ASearchThatItForgotIsMadeAgainAndMeetsTheNextSearcherSoon) {
    // The owner's app shows its search all along; the server that comes back holds it again within this long, and the
    // guest, who searches as soon as the server is back, meets the owner then.
    constexpr double kHeldAgainWithin = 15;
    Duel duel("briscola");
    duel.owner.Do("go search");
    duel.Run(2);
    duel.StopServer(Duel::Stop::Killed);
    duel.Run(2);
    duel.StartServer();
    const double back = duel.owner.State().at("time");
    duel.guest.Do("go search");
    duel.Await("both seated", [&] { return HasTurn(duel.owner) || HasTurn(duel.guest); });
    EXPECT_LT(duel.owner.State().at("time").get<double>() - back, kHeldAgainWithin);
    duel.AwaitSameTable();
    duel.PlayUntil("the result", [&] { return duel.owner.Node() == "WinLose" && duel.guest.Node() == "WinLose"; });
    for (const Player* player : {&duel.owner, &duel.guest})
        EXPECT_EQ(player->Balance(), player->Ledger(duel.ServerFolder()));
}

} // namespace
