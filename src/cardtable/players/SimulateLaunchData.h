#pragma once

#include "cardrules/cards/Card.h"
#include "cardtable/match/MatchTypes.h"

#include <vector>

/// One throw that the computer considers, with every capture it allows.
struct SimulateLaunchData {
    Card cardLaunched;
    CombinationCase combinationCase = NONE_COMBINATION;
    std::vector<Cards> combinations;
    std::vector<float> combinationsGain; ///< The rating of each capture.
    float bestGainCombination = 0;       ///< Stays 0 for a throw that captures nothing.
    Cards bestCombination;

    /// Keeps the best-rated capture; of equal ratings the first.
    void SetBestCombination();
};
