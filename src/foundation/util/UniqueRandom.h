#pragma once

#include <string>
#include <vector>

/// Deals the numbers from 0 to `maxValue` - 1 in one shuffled order, over and over.
class UniqueRandom {
public:
    /// A `maxValue` below 1 counts as 1.
    explicit UniqueRandom(int maxValue);

    int Get();
    /// The numbers in the order they will come, joined by ", ".
    std::string DebugPrint() const;

    static void Shuffle(std::vector<int>& values);
    static void RotateLeft(std::vector<int>& values);

private:
    std::vector<int> pool_;
};
