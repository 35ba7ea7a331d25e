#pragma once

#include "server/core/Request.h"

namespace server {

void Connect(World& world, Session& session, std::shared_ptr<EventSink> sink);
/// The channel has closed. Watches and the chat stay with the login, to carry on when it opens again.
void Disconnect(World& world, Session& session);
/// Closes the channel and removes every reference to a login that is about to go.
void LeaveEverything(World& world, Session& session);

/// Lets the client learn of a lost login before it opens the channel.
Json CheckLogin(Request& request);
Json WatchPlayers(Request& request);
Json StopWatching(Request& request);
Json SetVisibility(Request& request);
Json ShowPlayer(Request& request);
Json HidePlayer(Request& request);

} // namespace server
