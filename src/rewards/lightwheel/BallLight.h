#pragma once

#include "rewards/lightwheel/LuckyWheelCombinations.h"

#include <optional>

struct LuckyWheelData;

/// What one kind of lamp is worth.
struct BallLight {
    int Score = 0;          ///< Coins.
    int ScoreCurrency2 = 0; ///< Gems.

    bool operator==(const BallLight&) const = default;
};

using LightSamples = std::array<BallLight, LuckyWheelCombinations::kKinds>;

/// The worth of every kind at that step. A kind that has left the ring keeps its worth of step 1. Nothing when the
/// step is out of range or the tables fall short.
std::optional<LightSamples> ReadLightSamples(const LuckyWheelData& wheels, int step, bool gold);
