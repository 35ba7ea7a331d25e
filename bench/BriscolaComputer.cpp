/*
 * Measures the computer player in two ways: the time of one decision, and its results against
 * random throws. Both benchmarks play whole matches through `PlayAgainstChance`, where the
 * computer sits as the foe. On its turn it must study the match before it chooses a card, and it
 * is told of each trick once that is complete.
 */
#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardrules/cards/SeededRandom.h"
#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

namespace briscola {
namespace {

constexpr int kDeals = 10'000;

/// Plays a deal against random throws and shows `beforeDecision` every position in which the computer is to play.
template <class Observer>
MatchState PlayAgainstChance(int deal, int level, Observer beforeDecision) {
    // Deal 0 is led by the player, deal 1 by the foe, and so on in turn.
    const Side leader = deal % 2 == 0 ? Side::Player : Side::Foe;
    MatchState match = MatchState::Deal(CardsNamed(ShuffledDeck(deal + 1)), Side::Player, leader);
    CAIPlayerBriscola computer(level, match.faceUp);
    while (!match.IsOver()) {
        Pick card;
        if (match.turn == Side::Player) {
            card = AnyOf(match.hands.player);
        } else {
            // Called before `Study`, so that a recorded position still has that work ahead of it
            // and `Decision` can time both steps.
            beforeDecision(computer, match);
            computer.Study(match);
            card = Card::FromName(computer.IA_Gioca_Carta());
        }
        if (const auto trick = match.Throw(card.value()))
            computer.UpdateMemory(trick->cards.player.Name(), trick->cards.foe.Name());
    }
    return match;
}

/// One decision of the expert, over the positions of 200 matches.
void Decision(benchmark::State& state) {
    // Holds copies, since the computer and the match passed to the observer change as play goes
    // on.
    std::vector<std::pair<CAIPlayerBriscola, MatchState>> positions;
    for (int deal = 0; deal < 200; ++deal) {
        PlayAgainstChance(deal, IPlayer::LEVEL_HIGH, [&](const CAIPlayerBriscola& computer, const MatchState& match) {
            positions.emplace_back(computer, match);
        });
    }

    size_t next = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        auto& [computer, match] = positions[next++ % positions.size()];
        computer.Study(match);
        benchmark::DoNotOptimize(computer.IA_Gioca_Carta());
    }
}
BENCHMARK(Decision)->Unit(benchmark::kMicrosecond);

/// How a level fares against random play, leading every other match.
void AgainstRandomPlay(benchmark::State& state) {
    engine::Random::Seed(1);
    int deal = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const int points =
            PlayAgainstChance(deal++, static_cast<int>(state.range(0)), [](const auto&...) {}).Points(Side::Foe);
        // Each match adds its share of `kDeals`, so the iterations must equal it: 6,000 wins add
        // 0.01 each and show as 60.
        state.counters["won%"] += points > kHalfOfThePoints ? 100.0 / kDeals : 0;
        state.counters["tied%"] += points == kHalfOfThePoints ? 100.0 / kDeals : 0;
        state.counters["points"] += static_cast<double>(points) / kDeals;
    }
}
BENCHMARK(AgainstRandomPlay)
    ->ArgName("level")
    ->Arg(IPlayer::LEVEL_LOW)
    ->Arg(IPlayer::LEVEL_MED)
    ->Arg(IPlayer::LEVEL_HIGH)
    ->Iterations(kDeals)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace briscola
