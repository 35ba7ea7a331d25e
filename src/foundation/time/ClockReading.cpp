/*
 * Splits a time point into calendar and clock fields; `Local` adds the device's offset before the
 * split, so `Of` needs no notion of zones.
 */
#include "foundation/time/ClockReading.h"

#include "engine/core/Time.h"

ClockReading ClockReading::Of(std::chrono::system_clock::time_point moment) {
    // Rounds down rather than towards zero, so the time of day is never negative: one second
    // before the 1970 epoch reads as 23:59:59 on the previous day.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(moment - midnight));
    return {.date = std::chrono::year_month_day(midnight),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

ClockReading ClockReading::Utc() {
    return Of(engine::Time::UtcNow());
}

ClockReading ClockReading::Local() {
    return Of(engine::Time::UtcNow() + engine::Time::UtcOffset());
}
