#pragma once

#include "server/core/Request.h"

namespace server {

// The global board of an edition counts experience. Its two monthly boards, against the computer and online, count the
// margins of the matches won in that UTC month. Equal scores share a rank.

void AddToGlobalBoard(Request& request, int experience);
void AddToMonthlyBoard(Request& request, bool online, int margin);
/// The rank on this month's online board before the player last scored there.
std::optional<int> PreviousOnlineRank(Request& request);

Json BoardTop(Request& request);
Json BoardPositions(Request& request);

} // namespace server
