#pragma once

#include "server/core/Request.h"

namespace server {

// The lobby's group chat, of which each edition has its own.

Json EnterChat(Request& request);
Json LeaveChat(Request& request);
Json PostToChat(Request& request);

} // namespace server
