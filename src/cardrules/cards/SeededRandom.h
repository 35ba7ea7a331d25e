#pragma once

#include "cardrules/cards/Card.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

/// Knuth's subtractive generator. The two devices of an online match derive the same deck from one seed, so its
/// sequence is part of the protocol and must never change.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// One raw draw, from 0 to 2^31 - 2.
    std::int32_t Next();
    /// One draw scaled to at least 0 and less than 1.
    double NextDouble();
    /// One draw scaled to at least `low` and less than `high`; `low` itself when the two are equal.
    int Next(int low, int high);

private:
    static constexpr int kTableSize = 56;

    std::array<std::int32_t, kTableSize> table_{};
    int next_ = 0;
    int nextPartner_ = 21;
};

/// Shuffles as both devices of a match do. An entry is never swapped with itself, except the first.
template <typename T>
void SeededShuffle(std::vector<T>& items, std::int32_t seed) {
    SeededRandom random(seed);
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        std::swap(items[i], items[random.Next(0, i)]);
}

/// Draws each of a full deck's `names` once, in the order that `random` gives on every device.
CardNames SeededDraw(const CardNames& names, SeededRandom& random);

/// The names of the 40 cards in the order that `seed` gives on every device.
CardNames ShuffledDeck(std::int32_t seed);
