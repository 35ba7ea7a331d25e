/*
 * Draws from a shrinking list of numbers and refills it as soon as it is empty, so a draw always
 * finds at least one.
 */
#include "cardtable/avatar/RandomGenerator.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Characters {

// A maximum below the minimum is raised to it: (5, 2) holds just 5, never an empty list.
RandomGenerator::RandomGenerator(int minNumber, int maxNumber)
    : minNumber_(minNumber), maxNumber_(std::max(minNumber, maxNumber)) {
    Init(minNumber_, maxNumber_);
}

void RandomGenerator::Init(int minNumbers, int maxNumbers) {
    for (int number = minNumbers; number <= maxNumbers; ++number)
        validNumbers_.push_back(number);
}

int RandomGenerator::GetRandomNumber() {
    const auto drawn = validNumbers_.begin() + engine::Random::Range(0, static_cast<int>(validNumbers_.size()) - 1);
    const int number = *drawn;
    validNumbers_.erase(drawn);
    if (validNumbers_.empty())
        Init(minNumber_, maxNumber_);
    return number;
}

} // namespace Characters
