/*
 * Builds the name of a randomly drawn variant from a stem and a number counted from 1, so a draw
 * of 0 gives "Swipe_1".
 */
#include "cardtable/audio/AudioManagerHelper.h"

#include "engine/core/Random.h"

namespace {

std::string AnyVariant(const char* stem, int variants) {
    return stem + std::to_string(engine::Random::Range(0, variants) + 1);
}

} // namespace

std::string AudioManagerHelper::LuckyWheelArrow() {
    return AnyVariant("LuckyWheelArrow_", 5);
}

std::string AudioManagerHelper::Coins() {
    return AnyVariant("Coins_", 3);
}

std::string AudioManagerHelper::Swipe() {
    return AnyVariant("Swipe_", 5);
}
