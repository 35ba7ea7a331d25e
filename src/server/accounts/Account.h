#pragma once

#include "server/core/Request.h"

namespace server {

Json AccountDetails(Request& request);
Json ChangeUserDetails(Request& request);
Json ChangeName(Request& request);
Json MigratePlayer(Request& request);
Json RegisterForPush(Request& request);

} // namespace server
