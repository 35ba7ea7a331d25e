#pragma once

#include "backend/requests/json/BCGSData.h"
#include "foundation/records/BackendData.h"

/// The outcome of a login attempt.
struct AuthenticationData : BackendData {
    std::string legacyPlayerId; ///< The player's id on the previous backend, if they had one.
    std::string errorMessage;   ///< Set only when the Apple sign-in itself failed.
    int code = 0;               ///< The reason code of a failure.
    bool isNewPlayer = false;
    BCGSData data; ///< The whole reply.
};

/// Says that a player of the previous backend has been moved.
struct MigrationData : BackendData {};
