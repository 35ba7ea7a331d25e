/*
 * Times are plain whole seconds, so spans add and subtract as integers.
 */
#pragma once

#include <cstdint>
#include <string>

namespace server {

/// Seconds since 1970, UTC.
using Time = std::int64_t;

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

// The day changes at midnight UTC: 86399 gives 0, 86400 gives 1.
inline std::int64_t DayNumber(Time time) {
    return time / kDay;
}

/// "2024-03-05T14:07:09Z"
std::string IsoTime(Time time);
/// "2024-03"
std::string YearMonth(Time time);

} // namespace server
