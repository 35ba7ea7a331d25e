#pragma once

#include "backend/contract/records/OnlineMatchCounters.h"

namespace scopa {

/// The older count of online matches, apart from the live one.
struct StatisticsPlayer : OnlineMatchCounters<StatisticsPlayer> {};

} // namespace scopa
