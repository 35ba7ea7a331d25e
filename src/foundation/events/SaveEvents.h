#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <memory>

struct AccountDetailsData;

struct IGeneralSaveRequest : virtual IGlobalEvent {
    /// Fills the player's state from the account details and the local files.
    virtual void Load(const std::shared_ptr<AccountDetailsData>& accountDetails) = 0;
    /// Stores all of the player's choices, locally and on the backend.
    virtual void Save() = 0;
};

struct ISaveSettingsRequest : virtual IGlobalEvent {
    virtual void SaveSettings() = 0;
};

struct ISaveAuthenticationRequest : virtual IGlobalEvent {
    virtual void SaveAuthentication() = 0;
};

struct ISaveDeckRequest : virtual IGlobalEvent {
    virtual void SaveDeck() = 0;
};

struct ISaveRulesRequest : virtual IGlobalEvent {
    virtual void SaveRules() = 0;
};

struct ISaveAvatarRequest : virtual IGlobalEvent {
    virtual void SaveAvatar() = 0;
};

struct ISaveFrameRequest : virtual IGlobalEvent {
    virtual void SaveFrame() = 0;
};
