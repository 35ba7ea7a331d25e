#include "screens/settings/SettingsPreset.h"

#include "screens/match/GameSingleScreen.h"

namespace {

using Items = std::span<const std::string_view>;

class SettingsPresetHomepage : public SettingsPreset {
public:
    Items SettingItems() const override {
        static constexpr std::string_view kItems[]{
            "audioRow", "musicRow", "pointsRow", "speedRow",   "notificationsRow",
            "chatRow",  "language", "account",   "rules",      "help",
            "writeUs",  "privacy",  "terms",     "otherGames", "social"};
        return kItems;
    }
};

class SettingsPresetMultiplayer : public SettingsPreset {
public:
    Items SettingItems() const override {
        static constexpr std::string_view kItems[]{"audioRow", "musicRow", "pointsRow", "speedRow",
                                                   "chatRow",  "rules",    "help",      "matchButtons"};
        return kItems;
    }
};

class SettingsPresetSingleplayer : public SettingsPreset {
public:
    Items SettingItems() const override {
        static constexpr std::string_view kItems[]{"audioRow", "musicRow", "pointsRow",   "speedRow",
                                                   "rules",    "help",     "matchButtons"};
        return kItems;
    }

    void EnterScreen() const override {
        if (GameSingleScreen::Instance)
            GameSingleScreen::Instance->TableController().PauseGame();
    }

    void ExitScreen() const override {
        if (GameSingleScreen::Instance)
            GameSingleScreen::Instance->TableController().ResumeGame();
    }
};

} // namespace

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
