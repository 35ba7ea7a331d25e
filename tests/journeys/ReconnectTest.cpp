#include "journeys/Duel.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSecondsDown = 6;
constexpr double kChoiceStep = 0.5;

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
    // A Scopa card that captures in more than one way waits for the player's choice before it goes; the chooser
    // opens once the card has landed, which may take a while on a busy machine.
    for (double waited = 0; waited < kSecondsDown; waited += kChoiceStep) {
        duel.Run(kChoiceStep);
        if (duel.owner.CanTap("choice/0")) {
            ASSERT_TRUE(duel.owner.PlayTurn());
        }
    }
    for (const Player* player : {&duel.owner, &duel.guest}) {
        EXPECT_TRUE(player->Shows("Reconnecting")) << player->State().at("popups");
        EXPECT_FALSE(player->Shows("Network error"));
    }
    duel.StartServer();

    duel.Await("the throw on both tables", [&] { return CardsToPlay(duel.guest) < left; });
    duel.AwaitSameTable();
    duel.Finish();
}

TEST(DroppedChannel, AThrowRelayedWhileTheChannelWasDownIsDeliveredOnceItIsBack) {
    Duel duel("briscola");
    duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(duel.owner) <= 24 && HasTurn(duel.owner); });

    const std::size_t left = CardsToPlay(duel.owner);
    duel.guest.Do("network drop");
    ASSERT_TRUE(duel.owner.PlayTurn());
    duel.Run(kSecondsDown);
    EXPECT_TRUE(duel.guest.Shows("Reconnecting")) << duel.guest.State().at("popups");
    ASSERT_EQ(CardsToPlay(duel.guest), left) << "the throw came on a channel that was down";

    duel.guest.Do("network up");
    duel.Await("the throw on the guest's table", [&] { return CardsToPlay(duel.guest) < left; });
    duel.AwaitSameTable();
    EXPECT_FALSE(duel.guest.Shows("Network error"));
    duel.Finish();
}

} // namespace
