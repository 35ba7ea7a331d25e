#include "server/Positions.h"
#include "server/online/Referee.h"
#include "support/RulesPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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

/// A game and the further one that its end deals, as honest apps play them.
RulesPlay TwoGames(Edition edition, std::int32_t seed) {
    RulesPlay games = RulesPlay::Of(edition == Edition::Scopa, seed);
    const RulesPlay next = RulesPlay::Of(edition == Edition::Scopa, games.nextSeed);
    games.turns.insert(games.turns.end(), next.turns.begin(), next.turns.end());
    games.points = next.points;
    return games;
}

/// Whether a seat throws the card of its throw before, which it can only do in a new deal.
bool ThrowsItsLastCardAgain(const RulesPlay& games) {
    std::map<Seat, nlohmann::ordered_json> last;
    for (const RulesPlay::Turn& turn : games.turns) {
        if (last.contains(turn.seat) && last[turn.seat].at("param3") == turn.record.at("param3"))
            return true;
        last[turn.seat] = turn.record;
    }
    return false;
}

TEST(Referee, TheCardThatEndedADealCountsWhenItsSeatThrowsItInTheNextAndIsNothingNewWhenSentAgain) {
    for (const Edition edition : {Edition::Briscola, Edition::Scopa}) {
        std::int32_t seed = 1;
        while (seed < 10'000 && !ThrowsItsLastCardAgain(TwoGames(edition, seed)))
            ++seed;
        const RulesPlay again = TwoGames(edition, seed);
        ASSERT_TRUE(ThrowsItsLastCardAgain(again)) << static_cast<int>(edition);
        Referee referee;
        referee.Begin("m", edition, "owner", "guest", seed, 0);
        for (std::size_t thrown = 0; thrown < again.turns.size(); ++thrown)
            ASSERT_EQ(Send(referee, again, thrown, thrown + 1), Referee::Verdict::Counted)
                << static_cast<int>(edition) << " seed " << seed << " throw " << thrown;
        ASSERT_TRUE(referee.Game("m", 1));
        EXPECT_EQ(referee.Game("m", 1)->points, again.points);

        // The last throw of a game sent again once the next is dealt counts for nothing, and costs nothing.
        const RulesPlay first = RulesPlay::Of(edition == Edition::Scopa, kSeed);
        const RulesPlay both = TwoGames(edition, kSeed);
        ASSERT_FALSE(ThrowsItsLastCardAgain(both));
        Referee resent;
        resent.Begin("m", edition, "owner", "guest", kSeed, 0);
        Send(resent, first, 0, first.turns.size());
        EXPECT_EQ(Send(resent, first, first.turns.size() - 1, first.turns.size()), Referee::Verdict::Repeated);
        EXPECT_EQ(Send(resent, both, first.turns.size(), both.turns.size()), Referee::Verdict::Counted);
        ASSERT_TRUE(resent.Game("m", 1));
        EXPECT_EQ(resent.Game("m", 1)->points, both.points);
    }
}

constexpr std::int64_t kPaceMs = 1500;

nlohmann::ordered_json ThrowOf(Seat seat, Card card, const std::vector<Cards>& captures = {}, int choice = 0) {
    return online::Write({.card = card,
                          .choice = choice,
                          .thrower = seat == Seat::Owner ? 1 : 2,
                          .captures = scopa::CombinationsToString(captures)});
}

TEST(Referee, AComputersThrowCountsOnlyAsTheSharedComputersChoiceAtTheTablesPaceAndAnyOtherCostsNothing) {
    // The guest leads a three; the owner, whose seat the guest's computer holds, has that suit's ace, which takes the
    // three and its ten points: the only answer that the rules of the computer allow.
    const auto [seed, three] = ThreeLedUnderItsAce();
    const Card ace{three.suit, 1};
    const auto deal = briscola::MatchState::Deal(online::Deal(seed), Side::Player, Side::Foe);
    Referee referee(kPaceMs);
    referee.Begin("m", Edition::Briscola, "owner", "guest", seed, 0);
    ASSERT_TRUE(referee.Take("m", Seat::Owner, 0));
    ASSERT_EQ(referee.Throw("m", Seat::Guest, Seat::Guest, ThrowOf(Seat::Guest, three), 10, 10'000),
              Referee::Verdict::Counted);
    for (const Card other : deal.hands.player) {
        if (other == ace)
            continue;
        EXPECT_EQ(referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, other), 20, 20'000),
                  Referee::Verdict::NotTheComputers)
            << other;
    }
    EXPECT_EQ(referee.ComputersPaceUntil("m"), 10'000 + kPaceMs);
    EXPECT_EQ(referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, ace), 11, 10'000 + kPaceMs - 1),
              Referee::Verdict::TooSoon);
    EXPECT_TRUE(referee.IsFollowing("m")) << "a refused throw of the computer is nobody's loss";
    EXPECT_EQ(referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, ace), 11, 10'000 + kPaceMs),
              Referee::Verdict::Counted);
    // Sent again, as after an answer that was lost, it is nothing new, however soon.
    EXPECT_EQ(referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, ace), 11, 10'000 + kPaceMs),
              Referee::Verdict::Repeated);
    EXPECT_EQ(referee.Awaited("m"), Seat::Owner) << "the ace took the trick";

    // A restart follows it again as it was counted, pace and all.
    Referee after(kPaceMs);
    after.Rebuild("m", *referee.Inputs("m"));
    EXPECT_EQ(after.Awaited("m"), Seat::Owner);
    EXPECT_EQ(after.ComputersPaceUntil("m"), 10'000 + 2 * kPaceMs);
}

/// A Scopa deal whose opening table holds the settebello, one seven alone, and three cards that add up to more than
/// ten, and in which the owner, who leads, holds one seven and no other card that takes anything.
std::int32_t SettebelloForTheTaking() {
    for (std::int32_t seed = 1;; ++seed) {
        scopa::HandState state{.rules = online::kScopaRules, .deck = online::Deal(seed)};
        state.DealHands(Side::Player);
        state.DealTable();
        int rest = 0;
        for (const Card card : state.table)
            rest += card == Card{Suit::Denari, 7} ? 0 : card.value;
        const auto sevens = [](const Cards& cards) { return std::ranges::count(cards, 7, &Card::value); };
        const bool othersTakeNothing = std::ranges::all_of(state.hands.player, [&](Card card) {
            return card.value == 7 || state.CapturesOf(card).combinations.empty();
        });
        if (std::ranges::count(state.table, Card{Suit::Denari, 7}) == 1 && sevens(state.table) == 1 && rest > 10 &&
            sevens(state.hands.player) == 1 && othersTakeNothing)
            return seed;
    }
}

TEST(Referee, AComputersScopaThrowCountsOnlyWithTheSharedComputersCapture) {
    // Taking the settebello is a point, which no card that takes nothing is worth, and the table that it leaves adds
    // up to more than any card: the computer takes it.
    const std::int32_t seed = SettebelloForTheTaking();
    scopa::HandState state{.rules = online::kScopaRules, .deck = online::Deal(seed)};
    state.DealHands(Side::Player);
    state.DealTable();
    const Card seven = *std::ranges::find(state.hands.player, 7, &Card::value);
    const Card other = *std::ranges::find_if(state.hands.player, [](Card card) { return card.value != 7; });
    Referee referee(kPaceMs);
    referee.Begin("m", Edition::Scopa, "owner", "guest", seed, 0);
    ASSERT_TRUE(referee.Take("m", Seat::Owner, 0));
    EXPECT_EQ(referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, other), 5, 5'000),
              Referee::Verdict::NotTheComputers);
    EXPECT_EQ(referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, seven, {}), 5, 5'000),
              Referee::Verdict::NotTheComputers)
        << "the seven lays down nothing that it can take";
    EXPECT_EQ(
        referee.Throw("m", Seat::Guest, Seat::Owner, ThrowOf(Seat::Owner, seven, {{Card{Suit::Denari, 7}}}), 5, 5'000),
        Referee::Verdict::Counted);
    EXPECT_EQ(referee.Awaited("m"), Seat::Guest);
}

} // namespace
