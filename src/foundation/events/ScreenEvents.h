#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <string>

struct IShopOpenerCallback : virtual IGlobalEvent {
    /// Opens the shop at a section: "CURRENCY BASE", "GEM" or "FREE".
    virtual void OpenShop(const std::string& section) = 0;
};

struct IMultiplayerCallbacks : virtual IGlobalEvent {
    /// The player has chosen to rejoin the match of that lobby.
    virtual void OnGotoLobby(const std::string& lobbyId) = 0;
};

/// The first-run flow is over.
struct IEndOnBoarding : virtual IGlobalEvent {
    virtual void OnEndOnboarding() = 0;
};
