/*
 * Finds the hours in which the sun's height changes sign and refines each to a minute. The date
 * becomes a day count from 2000, from which a path object takes the sidereal time at local
 * midnight and the sun's position at the start and end of the day. Heights in between come from
 * interpolating those two positions, so the costly series is evaluated only twice a day. Angles
 * are in radians inside and in degrees at the public entry.
 */
#include "foundation/legacy/SunTimes.h"

#include <cmath>
#include <numbers>

namespace {

using std::cos;
using std::floor;
using std::sin;
using std::sqrt;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// The sky turns slightly more than 15 degrees in a clock hour: over 24 hours this comes to about
// 360.986 degrees.
constexpr double kHourAnglePerHour = 15 * kRadiansPerDegree * 1.0027379;
constexpr double kHorizon = 90.833 * kRadiansPerDegree; // From the zenith, with refraction and the sun's radius.
constexpr double kJulianDayOf2000 = 2451545;
constexpr double kDaysPerCentury = 36525;
constexpr int kFirstGregorianYear = 1583;
constexpr int kHoursPerDay = 24;

struct SkyPosition {
    double rightAscension;
    double declination;
};

// Rounding down keeps the result from 0 up to 1 for negative values too: -0.25 gives 0.75. Days
// before 2000 depend on this.
double Fraction(double value) {
    return value - floor(value);
}

double JulianDay(std::chrono::year_month_day date) {
    int year = static_cast<int>(date.year());
    unsigned month = static_cast<unsigned>(date.month());
    // Decided before the year is shifted below, so that January 1583 still counts as Gregorian
    // although it is computed as month 13 of 1582.
    const bool isGregorian = year >= kFirstGregorianYear;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double century = floor(year / 100.0);
    const double leapDays = isGregorian ? 2 - century + floor(century / 4) : 0;
    // For 1 January 2000 the year is 1999, the month 13 and the leap correction 2 - 19 + 4 = -13,
    // so the sum is 2452653 + 428 + 1 - 13 - 1524.5 = 2451544.5, the midnight before the noon at
    // which day 2451545 begins.
    return floor(365.25 * (year + 4716)) + floor(30.6001 * (month + 1)) + static_cast<unsigned>(date.day()) + leapDays -
           1524.5;
}

double LocalSiderealTime(double longitudeInTurns, double day, double zoneInDays) {
    const double seconds =
        24110.5 + 8640184.813 * day / kDaysPerCentury + 86636.6 * zoneInDays + 86400 * longitudeInTurns;
    return Fraction(seconds / 86400) * kTurn;
}

SkyPosition SunPosition(double day, double centuries) {
    const double l = kTurn * Fraction(0.779072 + 0.00273790931 * day);
    const double g = kTurn * Fraction(0.993126 + 0.0027377785 * day);
    const double v = 0.39785 * sin(l) - 0.01 * sin(l - g) + 0.00333 * sin(l + g) - 0.00021 * centuries * sin(l);
    const double u = 1 - 0.03349 * cos(g) - 0.00014 * cos(2 * l) + 0.00008 * cos(l);
    const double w = -0.0001 - 0.04129 * sin(2 * l) + 0.03211 * sin(g) + 0.00104 * sin(2 * l - g) -
                     0.00035 * sin(2 * l + g) - 0.00008 * centuries * sin(g);
    // The right ascension is not reduced to one turn. It follows the wrapped angle `l`, so it
    // drops by about a turn on the day when `l` passes zero.
    return {l + std::asin(w / sqrt(u - v * v)), std::asin(v / sqrt(u))};
}

/// The sun's course over one local day.
class SunPath {
public:
    SunPath(double latitude, double longitude, double day, double zoneInDays)
        : latitude_(latitude * kRadiansPerDegree), siderealTime_(LocalSiderealTime(longitude / 360, day, zoneInDays)),
          start_(SunPosition(day + zoneInDays, day / kDaysPerCentury + 1)),
          end_(SunPosition(day + zoneInDays + 1, day / kDaysPerCentury + 1)) {
        // Without the added turn, the interpolation would run backwards through the whole circle
        // on the day when the right ascension wraps.
        if (end_.rightAscension < start_.rightAscension) {
            end_.rightAscension += kTurn;
        }
    }

    /// Positive while the sun is above the horizon.
    double HeightAt(double hour) const {
        const double progress = hour / kHoursPerDay;
        const double declination = std::lerp(start_.declination, end_.declination, progress);
        const double hourAngle =
            siderealTime_ - std::lerp(start_.rightAscension, end_.rightAscension, progress) + hour * kHourAnglePerHour;
        // This is a difference of sines, not an angle. The cosine of the horizon's zenith distance
        // is about -0.0145, so a sun whose centre is at exactly 90 degrees from the zenith still
        // gives a positive height.
        return sin(latitude_) * sin(declination) + cos(latitude_) * cos(declination) * cos(hourAngle) - cos(kHorizon);
    }

    /// Where a parabola through the heights of that hour meets the horizon, to the nearest minute.
    std::chrono::minutes CrossingDuring(int hour) const {
        const double start = HeightAt(hour);
        const double middle = HeightAt(hour + 0.5);
        const double end = HeightAt(hour + 1);
        const double a = 2 * start - 4 * middle + 2 * end;
        const double b = -3 * start + 4 * middle - end;
        const double root = sqrt(b * b - 4 * a * start);
        double offset = (-b + root) / (2 * a);
        // The offset is a part of the hour, so a root outside 0 to 1 belongs to the other crossing
        // of the parabola.
        if (offset < 0 || offset > 1) {
            offset = (-b - root) / (2 * a);
        }
        return std::chrono::minutes(std::lround((hour + offset) * 60));
    }

private:
    double latitude_;
    double siderealTime_;
    SkyPosition start_;
    SkyPosition end_;
};

} // namespace

std::optional<SunTimes::Day> SunTimes::CalculateSunRiseSetTimes(double latitude, double longitude,
                                                                std::chrono::year_month_day date,
                                                                std::chrono::minutes utcOffset) {
    // Only whole hours enter the calculation. A tie goes to the even hour, so 330 minutes become 6
    // hours and 30 minutes become 0.
    const auto zone = static_cast<double>(std::chrono::round<std::chrono::hours>(utcOffset).count());
    // A zone or longitude of 0 passes with anything, while a longitude of -8.5 with an offset of
    // one hour gives nothing.
    if (zone * longitude < 0) {
        return std::nullopt;
    }
    // The sign is turned because local midnight comes earlier than midnight UTC in an eastern
    // zone: one hour east gives -1/24 of a day.
    const SunPath path(latitude, longitude, JulianDay(date) - kJulianDayOf2000, -zone / kHoursPerDay);

    // Both flags are true in a fresh `Day`, so they must be cleared before the search can set
    // them.
    Day day{.isSunrise = false, .isSunset = false};
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        const double before = path.HeightAt(hour);
        const double after = path.HeightAt(hour + 1);
        if (before < 0 && after > 0) {
            day.riseTime = path.CrossingDuring(hour);
            day.isSunrise = true;
        } else if (before > 0 && after < 0) {
            day.setTime = path.CrossingDuring(hour);
            day.isSunset = true;
        }
    }
    // Without a crossing the sun stayed on one side, so its height at the end of the day decides
    // for the whole day. Exactly one flag is then set, and both times stay 0.
    if (!day.isSunrise && !day.isSunset) {
        day.isSunset = path.HeightAt(kHoursPerDay) < 0;
        day.isSunrise = !day.isSunset;
    }
    return day;
}
