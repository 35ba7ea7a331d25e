/*
 * Runs the shared LivelyEffects suite once for each reward effect in the table, which pairs a QML
 * file with the properties it is given, so a new effect needs only a new entry.
 */
#include "support/LivelyEffects.h"

namespace {

const LivelyEffect kEffects[] = {
    {"rewards/effects/Rays.qml", {}},
    {"rewards/effects/Hint.qml", {{"text", "Tap to continue"}}},
    {"rewards/lightwheel/LightRing.qml",
     {{"idle", true}, {"finish", "standard"}, {"kinds", engine::Value::List{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}}}},
    {"rewards/result/CloseHint.qml", {}},
    {"rewards/result/FortuneCookie.qml", {}},
    {"rewards/result/WinLoseScreen.qml", {{"reveal", 1}, {"result", "win"}}},
    {"rewards/daily/CalendarUnit.qml",
     {{"open", true}, {"calling", true}, {"width", 120}, {"height", 150}},
     6,
     "icons/coin"},
};

INSTANTIATE_TEST_SUITE_P(Rewards, LivelyEffects, testing::ValuesIn(kEffects), LivelyEffectName);

} // namespace
