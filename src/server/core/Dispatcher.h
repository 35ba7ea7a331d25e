#pragma once

#include "server/core/Errors.h"
#include "server/core/World.h"

namespace server {

std::string ErrorAnswer(const CallError& error);

/// Carries out one call inside the open transaction, all of it or none: finds its login, recognises a repeat, runs its
/// handler and stores the answer together with the changes.
std::string Dispatch(World& world, std::string_view accessToken, std::string_view call);

} // namespace server
