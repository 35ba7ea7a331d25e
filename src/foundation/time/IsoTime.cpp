/*
 * Checks the text's shape first, so that numbers can then be read from fixed positions. Whatever
 * follows the seconds is taken as the zone, and its offset is subtracted to reach UTC.
 */
#include "foundation/time/IsoTime.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <charconv>

using namespace std::chrono;

namespace {

/// In the pattern, "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view pattern) {
    // `equal` compares the lengths too, so a text that is too short or too long fails.
    return std::ranges::equal(
        text, pattern, [](char have, char want) { return want == '0' ? have >= '0' && have <= '9' : have == want; });
}

int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::optional<seconds> ParseOffset(std::string_view zone) {
    // When the decimals run to the end the search gives `npos`, which `min` turns into the full
    // length; ".123Z" leaves "Z".
    if (zone.starts_with('.'))
        zone.remove_prefix(std::min(zone.find_first_not_of("0123456789", 1), zone.size()));
    if (zone.empty())
        return engine::Time::UtcOffset();
    if (zone == "Z")
        return seconds(0);
    if (!HasShape(zone, "+00:00") && !HasShape(zone, "-00:00"))
        return std::nullopt;
    const seconds offset = hours(Number(zone.substr(1, 2))) + minutes(Number(zone.substr(4)));
    return zone.front() == '-' ? -offset : offset;
}

} // namespace

std::optional<system_clock::time_point> ParseIsoTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (!HasShape(text.substr(0, kShape.size()), kShape))
        return std::nullopt;
    const auto field = [text](std::size_t start) { return Number(text.substr(start, 2)); };
    const year_month_day date = year(Number(text.substr(0, 4))) / field(5) / field(8);
    const std::optional<seconds> offset = ParseOffset(text.substr(kShape.size()));
    if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59 || !offset)
        return std::nullopt;

    // "2025-03-01T12:30:00+01:00" has an offset of one hour, so the moment is 11:30 UTC.
    const sys_seconds moment = sys_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17)) - *offset;
    // The clock may count in finer units than seconds and so cover a shorter span. Both bounds are
    // rounded inwards, so the conversion on return cannot overflow.
    if (moment < ceil<seconds>(system_clock::time_point::min()) ||
        moment > floor<seconds>(system_clock::time_point::max()))
        return std::nullopt;
    return moment;
}
