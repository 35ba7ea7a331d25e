/*
 * Runs the shared LivelyEffects suite on two card table views, each with the properties that bring
 * its effect out.
 */
#include "support/LivelyEffects.h"

namespace {

const LivelyEffect kEffects[] = {
    {"cardtable/avatar/puppets/Puppet.qml", {{"character", "premium2"}, {"width", 300}, {"height", 300}}, 10},
    {"cardtable/widgets/TurnBanner.qml", {{"urgent", true}}},
};

INSTANTIATE_TEST_SUITE_P(CardTable, LivelyEffects, testing::ValuesIn(kEffects), LivelyEffectName);

} // namespace
