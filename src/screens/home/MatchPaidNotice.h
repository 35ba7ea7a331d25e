#pragma once

#include "backend/requests/json/BCGSData.h"

#include <string>

/// How an online game that the player did not see paid at its table went, and what it gave, from the server's answer
/// (`told`, as `IOnlineGamePaidCallbacks` hands it on), as markup. `paidNow` is false for a game paid before.
std::string MatchPaidText(const BCGSData& told, const std::string& opponentName, bool paidNow);
