/*
 * Emits the local time of day as a fraction, first after 5 seconds and then every 60, when the
 * tracking type is `Simple`.
 */
#include "foundation/time/DevicePositionTimeDetector.h"

#include "foundation/time/ClockReading.h"

namespace {

constexpr float kFirstTickDelay = 5;
constexpr float kTickPeriod = 60;

float GetLerpTime(int hour, int minute) {
    // For 18:30 this is (18 + 30 / 60) / 24, about 0.77.
    return (static_cast<float>(hour) + static_cast<float>(minute) / 60) / 24;
}

} // namespace

void DevicePositionTimeDetector::Start() {
    if (trackingType_ != TrackingType::Simple) {
        return;
    }
    InvokeRepeating("Tick", kFirstTickDelay, kTickPeriod, [] {
        const ClockReading now = ClockReading::Local();
        OnTimeUpdate.Emit({GetLerpTime(now.hour, now.minute)});
    });
}
