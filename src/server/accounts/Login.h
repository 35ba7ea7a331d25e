#pragma once

#include "server/core/Request.h"

namespace server {

/// Logs in with the identity of the kind "universal", "facebook" or "apple", creating the account when asked to.
Json LogIn(World& world, const std::string& kind, const Fields& data);
Json AttachIdentity(Request& request);
Json DetachIdentity(Request& request);
Json DeletePlayer(Request& request);

/// The kinds of identity that lead to the account, as "DE", "FB" and "AP".
std::vector<std::string> AuthTypes(Request& request);

} // namespace server
