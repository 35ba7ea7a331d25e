#pragma once

#include "server/core/Request.h"

namespace server {

/// Pays and counts a finished match. A match at a table must have been opened there by the stake or the selector; an
/// online one must have been hosted here, and counts as the server has seen it.
Json SaveMatch(Request& request);
Json MultiplyLastMatch(Request& request);

/// Pays each member of a hosted match for a game that the referee saw end a while ago and that they have not claimed,
/// as their app's claim would have, so that one whose app was closed while the other's computer played their seat is
/// still paid their game. Their own claim then finds it saved.
void PayUnclaimedGames(World& world);

} // namespace server
