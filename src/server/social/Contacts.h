#pragma once

#include "server/core/Request.h"

namespace server {

Json Friends(Request& request);
Json RecentOpponents(Request& request);
Json SearchPlayers(Request& request);
/// Adds a player to the favourites ("pref") or the blocked ("block"), or removes one.
Json ChangeList(Request& request);
Json AskFriendship(Request& request);

/// An id that is nobody's is ignored.
void RememberOpponent(Request& request, const std::string& opponentId);
bool HasBlocked(Database& database, const std::string& playerId, Edition edition, const std::string& otherId);

} // namespace server
