#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

/// One row of the reward selector.
struct RewardSelectorInfo {
    float multiplier = 1;
    float probability = 0; ///< A weight.
    engine::Color color;
};

struct RewardSelectorValues {
    /// The same rows, in the same order, as the backend's "selector".
    static RewardSelectorValues BuiltIn();

    std::vector<RewardSelectorInfo> rewardSelectorValueList;
};

struct RewardSeletorSettings {
    std::function<float(float)> scrollAnimationCurve = [](float t) { return engine::Eased(engine::Ease::OutCubic, t); };
    float duration = 1.6F;
    int cycles = 4; ///< How many times the rows repeat in the column.
};
