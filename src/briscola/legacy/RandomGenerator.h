#pragma once

#include "foundation/scene/Singleton.h"

#include <optional>
#include <vector>

namespace briscola {

/// A bag of numbers that are drawn without being put back. The last of the bag always comes last.
class RandomGenerator : public Utilities::Singleton<RandomGenerator> {
public:
    /// Each adds a range to the bag, both ends included.
    void OnRandomInit() { Init(minNumber, maxNumber); }
    void Init(int minNumbers, int maxNumbers);

    /// Nothing from an empty bag.
    std::optional<int> GetRandomNumber();
    /// Draws from the caller's bag instead; emptying it refills this one.
    std::optional<int> GetRandomNumber(std::vector<int>& validNumbers);

    int minNumber = 0;
    int maxNumber = 12;

protected:
    void Awake() override;

private:
    std::vector<int> validNumbers_;
};

} // namespace briscola
