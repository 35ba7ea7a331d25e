#pragma once

#include <chrono>
#include <optional>

/// Sunrise and sunset for a place and a date, by an hourly horizon search with the low-precision solar formulae of
/// van Flandern and Pulkkinen (1979). It keeps no state, so any thread may call it.
class SunTimes {
public:
    /// An angle in degrees, minutes and seconds.
    struct Coords {
        int mDegrees = 0;
        int mMinutes = 0;
        int mSeconds = 0;

        double Magnitude() const { return mDegrees + mMinutes / 60.0 + mSeconds / 3600.0; }
    };

    struct LatitudeCoords : Coords {
        enum class Direction { North, South };
        Direction direction = Direction::North;

        int Sign() const { return direction == Direction::North ? 1 : -1; }
        double ToDouble() const { return Sign() * Magnitude(); }
    };

    struct LongitudeCoords : Coords {
        enum class Direction { East, West };
        Direction direction = Direction::East;

        int Sign() const { return direction == Direction::East ? 1 : -1; }
        double ToDouble() const { return Sign() * Magnitude(); }
    };

    /// Times count from local midnight, and are 0 for an event that does not happen.
    struct Day {
        std::chrono::minutes riseTime{};
        std::chrono::minutes setTime{};
        bool isSunrise = true; ///< False when the sun only sets that day, or stays below the horizon.
        bool isSunset = true;  ///< False when the sun only rises that day, or stays above the horizon.
    };

    /// North and east are positive. Gives nothing when the time zone lies on the other side of Greenwich.
    static std::optional<Day> CalculateSunRiseSetTimes(double latitude, double longitude,
                                                       std::chrono::year_month_day date,
                                                       std::chrono::minutes utcOffset);

    static std::optional<Day> CalculateSunRiseSetTimes(const LatitudeCoords& latitude, const LongitudeCoords& longitude,
                                                       std::chrono::year_month_day date,
                                                       std::chrono::minutes utcOffset) {
        return CalculateSunRiseSetTimes(latitude.ToDouble(), longitude.ToDouble(), date, utcOffset);
    }
};
