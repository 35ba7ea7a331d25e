#pragma once

#include "server/core/Request.h"

#include <set>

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
/// Each has the other among their friends.
bool AreFriends(Database& database, Edition edition, const std::string& oneId, const std::string& otherId);
bool EitherHasBlocked(Database& database, Edition edition, const std::string& oneId, const std::string& otherId);
/// The two have a hosted match that neither has ended yet, and that is still being played: it began or passed a turn
/// lately. A block lets them finish it, or leave it, but not keep a match that both left as a way to see each other.
bool ArePlayingTogether(Database& database, Edition edition, const std::string& oneId, const std::string& otherId,
                        Time now);
/// The players who have blocked this one.
std::set<std::string> BlockersOf(Database& database, Edition edition, const std::string& playerId);
/// The players whom this one has blocked.
std::set<std::string> BlockedBy(Database& database, Edition edition, const std::string& playerId);

} // namespace server
