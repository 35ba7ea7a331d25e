/*
 * Turns the reward tables into one worth per kind of lamp, all or nothing.
 */
#include "rewards/lightwheel/BallLight.h"

#include "backend/contract/records/RewardData.h"

namespace {

// Tables are keyed by step, with a "P" for gold, as in "3" and "3P". Missing coins fail the
// lookup, but a missing gem entry counts as 0.
std::optional<BallLight> Entry(const LuckyWheelData& wheels, int step, bool gold, std::size_t index) {
    const auto table = wheels.data.find(std::to_string(step) + (gold ? "P" : ""));
    if (table == wheels.data.end() || index >= table->second.rewardsList.size())
        return std::nullopt;
    const std::vector<int>& gems = table->second.rewardListCurrency2;
    return BallLight{table->second.rewardsList[index], index < gems.size() ? gems[index] : 0};
}

} // namespace

std::optional<LightSamples> ReadLightSamples(const LuckyWheelData& wheels, int step, bool gold) {
    if (step < 1 || step > LuckyWheelCombinations::kLevels)
        return std::nullopt;
    // Step 3 gives 2: kinds 0 and 1 take entries 0 and 1 of table 1, and kinds 2 to 4 take entries
    // 0 to 2 of table 3.
    const auto firstOnRing = static_cast<std::size_t>(step - 1);
    LightSamples samples;
    for (std::size_t kind = 0; kind < samples.size(); ++kind) {
        const auto worth =
            kind < firstOnRing ? Entry(wheels, 1, gold, kind) : Entry(wheels, step, gold, kind - firstOnRing);
        if (!worth)
            return std::nullopt;
        samples[kind] = *worth;
    }
    return samples;
}
