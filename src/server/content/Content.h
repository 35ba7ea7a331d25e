#pragma once

#include "server/core/Request.h"

namespace server {

/// The address of a deck's atlas or cell map, by its short code.
Json DownloadByCode(Request& request);
/// The address of a notification's picture, by its name.
Json DownloadPicture(Request& request);
Json GlobalEntities(Request& request);
Json CheckNewVersion(Request& request);

} // namespace server
