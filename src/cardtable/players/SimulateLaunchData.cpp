/*
 * Picks the capture with the highest rating, matching `combinations` and `combinationsGain` by
 * index, so both must be filled in the same order first.
 */
#include "cardtable/players/SimulateLaunchData.h"

#include <algorithm>

void SimulateLaunchData::SetBestCombination() {
    if (combinations.empty()) {
        combinationCase = NONE_COMBINATION;
        bestCombination.clear();
        return;
    }
    constexpr float kWorstGain = -100;
    bestGainCombination = kWorstGain;
    size_t best = 0;
    for (size_t i = 0; i < std::min(combinationsGain.size(), combinations.size()); ++i) {
        // The strict comparison keeps the first of equals: ratings 2, 5, 5 choose index 1.
        if (combinationsGain[i] > bestGainCombination) {
            bestGainCombination = combinationsGain[i];
            best = i;
        }
    }
    bestCombination = combinations[best];
    combinationCase = AI_COMBINATION;
}
