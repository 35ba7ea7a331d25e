#pragma once

#include "server/core/Request.h"

namespace server {

/// Pays and counts a finished match. It was played on the devices, so who won is taken on trust.
Json SaveMatch(Request& request);
Json MultiplyLastMatch(Request& request);

} // namespace server
