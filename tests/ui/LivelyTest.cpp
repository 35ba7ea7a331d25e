/*
 * Instantiates the LivelyEffects suite for two QML widgets with the properties they are given,
 * naming the cases through LivelyEffectName.
 */
#include "support/LivelyEffects.h"

namespace {

const LivelyEffect kEffects[] = {
    {"ui/popups/Emblem.qml", {{"art", "icons/coin"}, {"radiant", true}}},
    {"ui/rewards/DailyRewardChest.qml", {{"calling", true}}},
};

INSTANTIATE_TEST_SUITE_P(Ui, LivelyEffects, testing::ValuesIn(kEffects), LivelyEffectName);

} // namespace
