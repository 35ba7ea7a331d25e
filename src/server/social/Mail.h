#pragma once

#include "server/core/Request.h"

namespace server {

/// Puts a mail into the folder "outbox", for the configured support address whatever recipient the app names.
Json SendSupportMail(Request& request);

} // namespace server
