#pragma once

#include "server/core/Request.h"

namespace server {

/// The handlers of the player's own account: its details, its name, the move from the former backend and the
/// push address.
Json AccountDetails(Request& request);
Json ChangeUserDetails(Request& request);
Json ChangeName(Request& request);
Json MigratePlayer(Request& request);
Json RegisterForPush(Request& request);

} // namespace server
