/*
 * Runs the shared LivelyEffects tests on two shop effects, the second with a width of 400.
 */
#include "support/LivelyEffects.h"

namespace {

const LivelyEffect kEffects[] = {
    {"screens/shop/WeeklyProductIcon.qml", {}},
    {"screens/shop/ShopFront.qml", {{"width", 400}}},
};

INSTANTIATE_TEST_SUITE_P(Screens, LivelyEffects, testing::ValuesIn(kEffects), LivelyEffectName);

} // namespace
