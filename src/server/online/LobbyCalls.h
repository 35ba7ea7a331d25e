#pragma once

#include "server/core/Request.h"

namespace server {

Json FindOpponent(Request& request);
Json CancelSearch(Request& request);
/// An open table, or a lobby with the friend who has just accepted the caller's challenge.
Json CreateLobby(Request& request);
Json JoinLobby(Request& request);
Json UpdateReady(Request& request);
Json LeaveLobby(Request& request);
Json OpenTables(Request& request);
/// Enters or leaves the count of players who have the lobby on their screen.
Json UpdateLobbyUsers(Request& request);

Json EnterRoom(Request& request);
Json SendToRoom(Request& request);
Json LeaveRoom(Request& request);

} // namespace server
