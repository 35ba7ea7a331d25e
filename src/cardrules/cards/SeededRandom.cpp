/*
 * Keeps a table of 55 numbers and makes each draw by subtracting one entry from another and
 * storing the result back. The constructor spreads the seed over the table and mixes it before the
 * first draw. Since every draw changes the table, the results depend on how many draws came
 * before, and the shuffle and the deck draw must ask for theirs in a fixed order.
 */
#include "cardrules/cards/SeededRandom.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161'803'398;
constexpr int kLag = 55;
constexpr int kWarmUpRounds = 4;

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    // Unsigned subtraction wraps around, where signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + kBig : value;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The lowest int32 has no positive counterpart, so std::abs could not represent its result.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed);
    std::int32_t previous = kSeedBase - magnitude;
    std::int32_t current = 1;
    table_[kLag] = previous;
    for (int i = 1; i < kLag; ++i) {
        // 21 and 55 share no factor, so the places 21, 42, 8 and so on cover 1 to 54 once each.
        // Entry 0 stays unused.
        const int place = 21 * i % kLag;
        table_[place] = current;
        current = Lifted(WrappingDifference(previous, current));
        previous = table_[place];
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kLag; ++i)
            table_[i] = Lifted(WrappingDifference(table_[i], table_[1 + (i + 30) % kLag]));
    }
}

std::int32_t SeededRandom::Next() {
    next_ = next_ % kLag + 1;
    nextPartner_ = nextPartner_ % kLag + 1;
    const std::int32_t difference = WrappingDifference(table_[next_], table_[nextPartner_]);
    // Keeping the result below kBig keeps NextDouble below 1.
    table_[next_] = difference == kBig ? kBig - 1 : Lifted(difference);
    return table_[next_];
}

double SeededRandom::NextDouble() {
    // Multiplying by the reciprocal rounds differently from dividing, and peers rely on this rounding.
    return Next() * (1.0 / kBig);
}

int SeededRandom::Next(int low, int high) {
    return static_cast<int>(NextDouble() * (static_cast<double>(high) - low)) + low;
}

CardNames ShuffledDeck(std::int32_t seed) {
    CardNames deck = NamesOf(OrderedDeck());
    SeededShuffle(deck, seed);
    return deck;
}

CardNames SeededDraw(const CardNames& names, SeededRandom& random) {
    CardNames deck;
    // Expects exactly 40 names, since indices run from 0 to 39. A repeated index is skipped but
    // still uses up a draw.
    std::array<bool, kDeckSize> drawn{};
    while (deck.size() < names.size()) {
        const int index = random.Next(0, kDeckSize);
        if (!std::exchange(drawn.at(index), true))
            deck.push_back(names[index]);
    }
    return deck;
}
