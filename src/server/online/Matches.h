#pragma once

#include "server/core/Request.h"

namespace server {

// Both devices run the match, and the server only passes their turns on. It stores who is playing, so that a match
// carries on after a restart of the server or of either app.

Json CreateMatch(Request& request);
/// Either player may throw at any time: the winner of a trick throws twice running.
Json SubmitTurn(Request& request);
Json EndMatch(Request& request);
void DeleteOldMatches(World& world);

} // namespace server
