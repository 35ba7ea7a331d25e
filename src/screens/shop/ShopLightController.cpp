/*
 * Turns the time of day into the shop's light. Clock updates pass through UpdateValues to
 * SetValue, which sets the item's properties; in debug mode Update writes the debug values over
 * them.
 */
#include "screens/shop/ShopLightController.h"

#include "foundation/time/DevicePositionTimeDetector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Color kYellowish{0.9F, 0.8F, 0.4F, 1};
constexpr float kDawn = 0.25F;
constexpr float kDusk = 0.75F;

engine::Color TowardsWhite(engine::Color from, float share) {
    return {std::lerp(from.r, 1.F, share), std::lerp(from.g, 1.F, share), std::lerp(from.b, 1.F, share), 1};
}

} // namespace

void ShopLightController::Awake() {
    DevicePositionTimeDetector::OnTimeUpdate.Connect(
        *this, [this](const DevicePositionTimeDetector::LocalTimeData& time) { UpdateValues(time.currentTime); });
}

void ShopLightController::UpdateValues(float timeOfDay) {
    // The distance from noon, doubled: 0.5 gives 0, 0.25 and 0.75 give 0.5, and both 0 and 1 give
    // 1, so midnight has no jump.
    SetValue(std::abs(2 * timeOfDay - 1));
    // Both bounds are exclusive: exactly 0.25 is still night.
    Root().Set("isDay", timeOfDay > kDawn && timeOfDay < kDusk);
}

void ShopLightController::SetValue(float nightLevel) {
    const float level = std::clamp(nightLevel, 0.F, 1.F);
    Root().Set("nightLevel", level);
    Root().Set("lightColor", TowardsWhite(kYellowish, level));
}

void ShopLightController::Update() {
    if (!isDebug)
        return;
    SetValue(debugValue);
    Root().Set("isDay", isDayDebug);
}
