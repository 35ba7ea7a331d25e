/*
 * Keeps a shuffled ring of numbers: `Get` returns the front one and moves it to the back, so a
 * number returns only after all the others have been dealt.
 */
#include "foundation/util/UniqueRandom.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

// At least one element is made, so `Get` can read the front without a check.
UniqueRandom::UniqueRandom(int maxValue) : pool_(static_cast<std::size_t>(std::max(maxValue, 1))) {
    std::iota(pool_.begin(), pool_.end(), 0);
    Shuffle(pool_);
}

int UniqueRandom::Get() {
    const int next = pool_.front();
    RotateLeft(pool_);
    return next;
}

std::string UniqueRandom::DebugPrint() const {
    return fmt::format("{}", fmt::join(pool_, ", "));
}

void UniqueRandom::Shuffle(std::vector<int>& values) {
    for (int& value : values) {
        std::swap(value, values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))]);
    }
}

void UniqueRandom::RotateLeft(std::vector<int>& values) {
    if (!values.empty()) {
        std::rotate(values.begin(), values.begin() + 1, values.end());
    }
}
