#pragma once

#include "backend/contract/records/OnlineMatchCounters.h"

/// How many of this run's online matches were played to the end.
struct StatisticsPlayer : OnlineMatchCounters<StatisticsPlayer> {};
