#pragma once

#include "ui/views/ViewModels.h"

#include <string_view>

/// What the settings do on opening and closing in one of the places that they are opened from. Each row of the view
/// lists the places in which it shows, in its `shownIn`.
class SettingsPreset {
public:
    static const SettingsPreset& Of(SettingsPresetType type);

    virtual ~SettingsPreset() = default;

    /// "home", "match" or "online", as the rows name it.
    virtual std::string_view Place() const = 0;
    virtual void EnterScreen() const {}
    virtual void ExitScreen() const {}
};
