#pragma once

#include "server/core/Request.h"

namespace server {

/// Logs in with the identity of the kind "universal", "facebook" or "apple", creating the account when asked to.
/// `address` is where the login came from, as the budget of new accounts counts it; empty inside the app.
Json LogIn(World& world, const std::string& kind, const Fields& data, std::string_view address);
Json AttachIdentity(Request& request);
Json DetachIdentity(Request& request);
Json DeletePlayer(Request& request);

/// The kinds of identity that lead to the account, as "DE", "FB" and "AP".
std::vector<std::string> AuthTypes(Request& request);

} // namespace server
