#include "server/online/Referee.h"
#include "support/RulesPlay.h"

#include <gtest/gtest.h>

namespace {

using online::Seat;
using server::Edition;
using server::Referee;

constexpr std::int32_t kSeed = 4242;

/// Sends the turns of a game, each by the member of its seat, and gives what became of the last one.
Referee::Verdict Send(Referee& referee, const RulesPlay& game, std::size_t from, std::size_t to) {
    Referee::Verdict verdict = Referee::Verdict::Ignored;
    for (std::size_t thrown = from; thrown < to; ++thrown)
        verdict = referee.Throw("m", game.turns[thrown].seat, game.turns[thrown].seat, game.turns[thrown].record, 0);
    return verdict;
}

TEST(Referee, AMatchRebuiltFromItsInputsAtAnyThrowEndsAsTheOneThatWasNotStopped) {
    for (const Edition edition : {Edition::Briscola, Edition::Scopa}) {
        const RulesPlay game = RulesPlay::Of(edition == Edition::Scopa, kSeed);
        for (const std::size_t stoppedAt : {std::size_t{0}, std::size_t{13}, game.turns.size() - 1}) {
            Referee before;
            before.Begin("m", edition, "owner", "guest", kSeed, 0);
            Send(before, game, 0, stoppedAt);
            // A forfeited throw is stored as the end of the match, and so replays as one.
            Referee after;
            after.Rebuild("m", *before.Inputs("m"));
            EXPECT_EQ(after.Awaited("m"), before.Awaited("m"));
            EXPECT_EQ(Send(after, game, stoppedAt, game.turns.size()), Referee::Verdict::Counted);
            const std::optional<server::RefereedGame> ended = after.Game("m", 0);
            ASSERT_TRUE(ended);
            EXPECT_EQ(ended->points, game.points);
            EXPECT_EQ(ended->scopas, game.scopas);
            EXPECT_EQ(ended->winner, game.Winner());
        }
    }
}

TEST(Referee, AForfeitIsStoredAndReplayedAsTheEndOfTheMatch) {
    const RulesPlay game = RulesPlay::Briscola(kSeed);
    Referee before;
    before.Begin("m", Edition::Briscola, "owner", "guest", kSeed, 0);
    Send(before, game, 0, 5);
    // The owner throws the guest's next card as their own.
    nlohmann::ordered_json forged = game.turns[5].seat == Seat::Guest ? game.turns[5].record : game.turns[6].record;
    forged["param2"] = 1;
    EXPECT_EQ(before.Throw("m", Seat::Owner, Seat::Owner, forged, 0), Referee::Verdict::Forfeited);
    EXPECT_EQ(Send(before, game, 5, 7), Referee::Verdict::Ignored) << "nothing after a forfeit is followed";

    Referee after;
    after.Rebuild("m", *before.Inputs("m"));
    ASSERT_TRUE(after.Game("m", 0));
    EXPECT_EQ(after.Game("m", 0)->winner, Seat::Guest);
    EXPECT_FALSE(after.Game("m", 1));
}

/// A throw of the seat that does not lead, of a card in its first hand that the table lets it lay down.
nlohmann::ordered_json FirstThrowOfTheOtherSeat(Edition edition, std::int32_t seed) {
    const RulesPlay game = RulesPlay::Of(edition == Edition::Scopa, seed);
    if (edition == Edition::Briscola)
        return game.turns[1].record;
    scopa::HandState state{.rules = online::kScopaRules, .deck = online::Deal(seed)};
    state.DealHands(Side::Player);
    state.DealTable();
    const Side other = online::SideOf(online::kScopaFirstLeader, true) == Side::Player ? Side::Foe : Side::Player;
    const Card card = state.hands[other].front();
    return online::Write({.card = card,
                          .choice = 0,
                          .thrower = other == Side::Player ? 1 : 2,
                          .captures = scopa::CombinationsToString(state.CapturesOf(card).combinations)});
}

TEST(Referee, AThrowOutOfTurnOfACardTheSenderHoldsLosesTheGameInEitherGame) {
    for (const Edition edition : {Edition::Briscola, Edition::Scopa}) {
        const RulesPlay game = RulesPlay::Of(edition == Edition::Scopa, kSeed);
        const Seat leader = game.turns[0].seat;
        const Seat other = leader == Seat::Owner ? Seat::Guest : Seat::Owner;
        Referee referee;
        referee.Begin("m", edition, "owner", "guest", kSeed, 0);
        // A card of the sender's first hand, with the captures that it would have if it were their turn.
        EXPECT_EQ(referee.Throw("m", other, other, FirstThrowOfTheOtherSeat(edition, kSeed), 0),
                  Referee::Verdict::Forfeited)
            << static_cast<int>(edition);
        ASSERT_TRUE(referee.Game("m", 0));
        EXPECT_EQ(referee.Game("m", 0)->winner, leader) << static_cast<int>(edition);
    }
}

} // namespace
