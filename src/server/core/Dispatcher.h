#pragma once

#include "server/core/Errors.h"
#include "server/core/Request.h"
#include "server/core/World.h"

namespace server {

std::string ErrorAnswer(const CallError& error);

/// Carries out one call inside the open transaction, all of it or none: finds its login, recognises a repeat, runs its
/// handler and stores the answer together with the changes. `address` is where it came from, empty inside the app.
std::string Dispatch(World& world, std::string_view accessToken, std::string_view call, std::string_view address = {});

/// Runs a handler as a call of the player that no login of theirs made, as the server pays them on its own, all of it
/// or none. Gives whether it kept its changes: a refusal keeps none.
bool DispatchForPlayer(World& world, const std::string& playerId, Edition edition, Handler handler, const Json& data);

} // namespace server
