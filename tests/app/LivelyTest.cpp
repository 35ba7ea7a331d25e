/*
 * Gives the shared LivelyEffects suite three onboarding effects with the properties to set on
 * them, and runs its tests once for each.
 */
#include "support/LivelyEffects.h"

namespace {

const LivelyEffect kEffects[] = {
    {"app/onboarding/Rays.qml", {{"width", 300}}},
    {"app/onboarding/TransitionScreen.qml", {{"reveal", 1}}, 10},
    {"app/onboarding/OnboardingScriptedPlay.qml", {{"choosing", true}, {"width", 450}, {"height", 400}}},
};

INSTANTIATE_TEST_SUITE_P(App, LivelyEffects, testing::ValuesIn(kEffects), LivelyEffectName);

} // namespace
