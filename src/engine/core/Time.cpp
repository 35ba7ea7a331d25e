/*
 * Moves the game clock on by one frame at a time and answers what time it is. `BeginFrame` adds to
 * the scaled and unscaled totals, and the getters read them from the shared `Clock`, so they hold
 * still until it is called again. Dates come from the system unless the clock has a start date.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Service.h"

#include <algorithm>
#include <ctime>

namespace engine {

void Clock::BeginFrame(double seconds) {
    ++frame;
    endOfFrame = false;
    unscaledDelta = seconds;
    // At scale 0.5, a frame of 0.02 seconds adds 0.02 to `unscaled` but 0.01 to `now`.
    delta = seconds * scale;
    unscaled += unscaledDelta;
    now += delta;
}

double Time::Now() {
    return Service<Clock>().now;
}

double Time::Unscaled() {
    return Service<Clock>().unscaled;
}

float Time::Delta() {
    return static_cast<float>(Service<Clock>().delta);
}

float Time::UnscaledDelta() {
    return static_cast<float>(Service<Clock>().unscaledDelta);
}

long long Time::Frame() {
    return Service<Clock>().frame;
}

float Time::Scale() {
    return Service<Clock>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, since game time must not run backwards.
    Service<Clock>().scale = std::max(scale, 0.0F);
}

std::chrono::system_clock::time_point Time::UtcNow() {
    using namespace std::chrono;
    const auto& clock = Service<Clock>();
    if (!clock.startDate)
        return system_clock::now();
    // The date follows unscaled time, so a pause or slow motion does not hold it back.
    return *clock.startDate + round<milliseconds>(duration<double>(clock.unscaled));
}

long long Time::EpochMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

std::chrono::seconds Time::UtcOffset() {
    if (Service<Clock>().startDate)
        return Service<Clock>().utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace engine
