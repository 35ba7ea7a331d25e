#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The settings that are kept on this device.
struct SettingsData {
    static constexpr int kMaxAnimationSpeed = 2;

    /// The defaults, in that language if the app has it and otherwise in English.
    explicit SettingsData(std::string_view languageName = "English");

    bool sfxEnabled = true;
    /// Kept in the saved record and on the account; the game has no music for it to switch.
    bool musicEnabled = true;
    bool tablePointsEnabled = true; ///< The table shows the running points.
    bool notificationsEnabled = true;
    bool chatEnabled = true;
    int animationSpeed = 1; ///< From 0 to `kMaxAnimationSpeed`.
    std::string language;   ///< A name such as "Italian".

    /// The backend's code for `language`: "en", "it" or "esp".
    std::string languagePrefix() const;

    std::string ToJson() const;
    /// Nothing unless the text is a JSON object. A missing or mistyped member keeps its default, and the animation
    /// speed is brought into its range.
    static std::optional<SettingsData> FromJson(std::string_view json);

    bool operator==(const SettingsData&) const = default;
};
