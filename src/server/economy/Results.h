#pragma once

#include "server/core/Request.h"

namespace server {

/// Pays and counts a finished match. A match at a table must have been opened there by the stake or the selector; an
/// online one must have been hosted here, and counts as the server has seen it.
Json SaveMatch(Request& request);
Json MultiplyLastMatch(Request& request);

} // namespace server
