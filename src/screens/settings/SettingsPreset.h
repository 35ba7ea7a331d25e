#pragma once

#include "ui/views/ViewModels.h"

#include <span>
#include <string_view>

/// What the settings show, and do on opening and closing, in one of the places that they are opened from.
class SettingsPreset {
public:
    static const SettingsPreset& Of(SettingsPresetType type);

    virtual ~SettingsPreset() = default;

    /// The names of the view's items.
    virtual std::span<const std::string_view> SettingItems() const = 0;
    virtual void EnterScreen() const {}
    virtual void ExitScreen() const {}
};
