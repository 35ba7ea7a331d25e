/*
 * Gives each place that opens the settings its name and its behaviour. Only the single-player
 * preset acts, pausing the match on entry and resuming it on exit.
 */
#include "screens/settings/SettingsPreset.h"

#include "screens/match/GameSingleScreen.h"

namespace {

class SettingsPresetHomepage : public SettingsPreset {
public:
    std::string_view Place() const override { return "home"; }
};

class SettingsPresetMultiplayer : public SettingsPreset {
public:
    std::string_view Place() const override { return "online"; }
};

class SettingsPresetSingleplayer : public SettingsPreset {
public:
    std::string_view Place() const override { return "match"; }

    void EnterScreen() const override {
        // Without a match screen there is no table to pause.
        if (GameSingleScreen::Instance)
            GameSingleScreen::Instance->TableController().PauseGame();
    }

    // Undoes EnterScreen, so the two must be called in pairs.
    void ExitScreen() const override {
        if (GameSingleScreen::Instance)
            GameSingleScreen::Instance->TableController().ResumeGame();
    }
};

} // namespace

// The presets are stateless and live until the program ends, so callers may keep their address and
// compare by it, as SettingsScreen does. Any other type gets the home preset.
const SettingsPreset& SettingsPreset::Of(SettingsPresetType type) {
    static const SettingsPresetHomepage kHomepage;
    static const SettingsPresetSingleplayer kSingleplayer;
    static const SettingsPresetMultiplayer kMultiplayer;
    switch (type) {
    case SettingsPresetType::Singleplayer: return kSingleplayer;
    case SettingsPresetType::Multiplayer: return kMultiplayer;
    default: return kHomepage;
    }
}
