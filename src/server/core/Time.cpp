/*
 * Formats times as UTC text through fmt, whatever the server's own time zone.
 */
#include "server/core/Time.h"

#include <fmt/chrono.h>

namespace server {

std::string IsoTime(Time time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(time));
}

std::string YearMonth(Time time) {
    return fmt::format("{:%Y-%m}", fmt::gmtime(time));
}

} // namespace server
