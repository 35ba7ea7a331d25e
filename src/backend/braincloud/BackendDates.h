#pragma once

#include <string>

/// The time as the backend reads it: 2024-03-05T14:07:09.
std::string SortableUtcNow();
std::string SortableLocalNow();

/// The values are the match levels that the boards count.
enum class MonthlyBoard { SinglePlayer = 0, Online = 4 };

/// The leaderboard's id for this month of UTC, under which the server counts results: not the local month, which
/// differs around a month's end.
std::string ThisMonthsBoardId(MonthlyBoard board);
