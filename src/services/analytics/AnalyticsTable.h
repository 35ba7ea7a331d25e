#pragma once

#include <string>

/// Where the current match is played, as analytics names it: the table's code, "friends" or "multiplayer".
std::string AnalyticsTableName();
