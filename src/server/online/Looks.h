#pragma once

#include "server/core/Request.h"

namespace server {

/// A record in which one player describes themselves to another (a lobby member's "extra", a challenge), with the
/// name, level, experience, avatar, frame and Facebook id put back as this server holds them. The device's word counts
/// only for what is not who the player is.
Json WithTrueLooks(Request& request, const std::string& playerId, Json record);

/// A lobby member's "extra": the player's looks as above, the id, and of the device's own keys only those that the
/// match needs.
Json LobbyExtra(Request& request, const std::string& playerId, const Json& claimed);

} // namespace server
