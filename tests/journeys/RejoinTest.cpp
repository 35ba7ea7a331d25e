#include "journeys/Duel.h"

#include <gtest/gtest.h>

namespace {

enum class Moment { Opening, Middle, MidTrick, LastThrow };

using Case = std::tuple<std::string, std::string, Moment>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kMoments[] = {"opening", "middle", "mid_trick", "last_throw"};
    const auto& [edition, victim, moment] = info.param;
    return edition + "_" + victim + "_" + kMoments[static_cast<int>(moment)];
}

std::size_t CardsToPlay(const Player& player) {
    return CardsIn(player, "deck").size() + CardsIn(player, "hand").size() + CardsIn(player, "foeHand").size();
}

class Rejoin : public testing::TestWithParam<Case> {
protected:
    bool HasReachedTheMoment() const {
        const std::size_t left = CardsToPlay(victim);
        switch (moment) {
        case Moment::Opening: return true;
        case Moment::Middle: return left <= 24 && left % 2 == 0 && (HasTurn(victim) || HasTurn(stayer));
        case Moment::MidTrick: return left <= 15 && left % 2 == 1 && (HasTurn(victim) || HasTurn(stayer));
        case Moment::LastThrow: return left <= 2 && HasTurn(victim);
        }
        return false;
    }

    void LetTheComputerThrow() {
        const std::size_t left = CardsToPlay(stayer);
        duel.PlayUntil("the computer's throw", [&] { return CardsToPlay(stayer) + 3 <= left; });
    }

    const Moment moment = std::get<Moment>(GetParam());
    /// One moment is played with a relay room, which a rejoin enters first.
    Duel duel{std::get<0>(GetParam()), moment == Moment::Opening};
    Player& victim = std::get<1>(GetParam()) == "owner" ? duel.owner : duel.guest;
    Player& stayer = duel.OpponentOf(victim);
};

INSTANTIATE_TEST_SUITE_P(, Rejoin,
                         testing::Combine(testing::Values("briscola", "scopa"), testing::Values("owner", "guest"),
                                          testing::Values(Moment::Opening, Moment::Middle, Moment::MidTrick,
                                                          Moment::LastThrow)),
                         NameOf);

TEST_P(Rejoin, AKilledPlayerFindsTheTableAndBothFinish) {
    if (moment == Moment::MidTrick)
        duel.MeetByChallenge();
    else
        duel.MeetAtRandom();
    duel.PlayUntil("the moment", [&] { return HasReachedTheMoment(); });

    duel.Kill(victim);
    if (moment == Moment::Middle)
        LetTheComputerThrow();
    duel.Rejoin(victim);

    // The second restart is the same player's in one case and the other's in the next.
    if (moment == Moment::Middle || moment == Moment::MidTrick) {
        Player& next = moment == Moment::Middle ? victim : stayer;
        duel.PlayUntil("the last cards", [&] { return CardsToPlay(next) <= 9; });
        duel.Kill(next);
        duel.Rejoin(next);
    }
    duel.Finish();
}

TEST(RejoinWithoutARestart, APlayerWhoseNetworkWasDownLongerThanTheOtherWaitsTakesTheMatchUpWithoutAReload) {
    Duel duel("briscola");
    duel.MeetAtRandom();
    duel.PlayUntil("the guest's turn", [&] { return CardsToPlay(duel.guest) <= 24 && HasTurn(duel.guest); });
    const std::size_t left = CardsToPlay(duel.owner);
    duel.guest.Do("network down");
    // Longer than the owner's app waits before its computer takes the guest's seat.
    duel.Run(45);
    EXPECT_LT(CardsToPlay(duel.owner), left) << "the computer threw for the guest";
    EXPECT_TRUE(duel.guest.Shows("Reconnecting")) << duel.guest.State().at("popups");
    EXPECT_TRUE(duel.guest.CanTap("PopupReconnecting/confirm")) << "the guest may still leave";

    duel.guest.Do("network up");
    // The guest's table is put away and the owner's taken up with no view between them: a wait stops at any frame
    // in which another view is up.
    for (int step = 0; step < 30; ++step) {
        duel.owner.Do("run 0.1");
        duel.guest.Do("wait 0.5");
        ASSERT_EQ(duel.guest.Node(), "GameSingle");
    }
    duel.AwaitSameTable();
    duel.Finish();
}

} // namespace
