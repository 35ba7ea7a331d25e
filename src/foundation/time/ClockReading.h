#pragma once

#include <chrono>

/// A reading of the engine's clock as a calendar date and a time of day.
struct ClockReading {
    std::chrono::year_month_day date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static ClockReading Of(std::chrono::system_clock::time_point moment);
    static ClockReading Utc();
    /// In the device's time zone.
    static ClockReading Local();
};
