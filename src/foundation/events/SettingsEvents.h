#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <string>

struct IAudioManagerPropertyChange : virtual IGlobalEvent {
    virtual void OnSetMute(bool /*mute*/) {}
    /// `volume` runs from 0 to 1.
    virtual void OnSetVolume(float /*volume*/) {}
};

/// The running points on the table have been switched on or off.
struct ITablePropertyChange : virtual IGlobalEvent {
    virtual void OnSetPointsVisibility(bool isVisible) = 0;
};

struct IMultiplayerChatStatusChanged : virtual IGlobalEvent {
    virtual void ChangedMultiplayerChat(bool isEnabled) = 0;
};

struct ILanguageChangedResponse : virtual IGlobalEvent {
    /// `language` is a name such as "Italian".
    virtual void OnLanguageChanged(const std::string& language) = 0;
};
