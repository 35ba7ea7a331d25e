#include "backend/braincloud/BackendDates.h"

#include "engine/core/Time.h"
#include "foundation/Edition.h"

#include <fmt/chrono.h>

namespace {

std::tm Now(std::chrono::seconds offset) {
    return fmt::gmtime(std::chrono::system_clock::to_time_t(engine::Time::UtcNow() + offset));
}

std::string Sortable(const std::tm& time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", time);
}

} // namespace

std::string SortableUtcNow() {
    return Sortable(Now({}));
}

std::string SortableLocalNow() {
    return Sortable(Now(engine::Time::UtcOffset()));
}

std::string ThisMonthsBoardId(MonthlyBoard board) {
    // The server files every result under the month of UTC, wherever its player is.
    const std::tm today = Now({});
    return Edition::Current().MonthlyLeaderboardId(static_cast<int>(board), 1900 + today.tm_year, 1 + today.tm_mon);
}
