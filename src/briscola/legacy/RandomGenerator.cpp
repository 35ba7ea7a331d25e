/*
 * Keeps a bag of integers and draws from it at random, erasing what it draws, so a number comes
 * back only if a refill adds it or the bag held it twice.
 */
#include "briscola/legacy/RandomGenerator.h"

#include "engine/core/Random.h"

namespace briscola {
namespace {

std::optional<int> DrawFrom(std::vector<int>& bag) {
    if (bag.empty())
        return std::nullopt;
    const auto drawn = bag.begin() + engine::Random::Range(0, static_cast<int>(bag.size()) - 1);
    const int number = *drawn;
    bag.erase(drawn);
    return number;
}

} // namespace

void RandomGenerator::Awake() {
    Singleton::Awake();
    OnRandomInit();
}

void RandomGenerator::Init(int minNumbers, int maxNumbers) {
    for (int number = minNumbers; number <= maxNumbers; ++number)
        validNumbers_.push_back(number);
}

std::optional<int> RandomGenerator::GetRandomNumber() {
    return DrawFrom(validNumbers_);
}

std::optional<int> RandomGenerator::GetRandomNumber(std::vector<int>& validNumbers) {
    const std::optional<int> number = DrawFrom(validNumbers);
    // Tested after the draw, so a bag that arrives empty also triggers the refill, which adds to
    // whatever `validNumbers_` still holds.
    if (validNumbers.empty())
        OnRandomInit();
    return number;
}

} // namespace briscola
