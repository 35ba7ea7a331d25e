#pragma once

#include "server/core/Request.h"

namespace server {

/// By name, such as "events/SCORE". Null when there is none.
Handler FindScript(std::string_view name);
/// By "<service>/<operation>". Null when there is none.
Handler FindService(std::string_view route);

} // namespace server
