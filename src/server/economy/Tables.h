#pragma once

#include "server/core/Request.h"

namespace server {

Json CoinsConfiguration(Request& request);
Json PayStake(Request& request);
Json DrawSelector(Request& request);
Json RedeemTableUnlock(Request& request);

/// The table of that code, which the player must have unlocked.
const Table& OpenTable(Request& request, const std::string& code);
/// What a win pays after the selector has drawn that row, or without a draw (-1).
Amount WinPrize(const Config& config, const Table& table, int drawnRow);
/// Counts a match at the table, and gives the table that it unlocks, if any.
const Table* CountMatch(Request& request, const Table& table);
/// Every table is listed, since the app locks those that are not.
Json TableStatistics(Request& request);

} // namespace server
