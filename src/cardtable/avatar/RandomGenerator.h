#pragma once

#include <vector>

namespace Characters {

/// Draws numbers without repeating one until all have come up. The last of its list always comes last.
class RandomGenerator {
public:
    /// Holds every number from `minNumber` to `maxNumber`.
    explicit RandomGenerator(int minNumber = 0, int maxNumber = 12);

    /// Adds more numbers to the current cycle.
    void Init(int minNumbers, int maxNumbers);
    int GetRandomNumber();

private:
    int minNumber_;
    int maxNumber_;
    std::vector<int> validNumbers_;
};

} // namespace Characters
