/*
 * Converts the device settings to and from JSON and replaces an unknown language name by English
 * at construction. Reading starts from a complete default object and lays the stored fields over
 * it, so a partial record still loads.
 */
#include "foundation/player/SettingsData.h"

#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "foundation/data/JsonFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

SettingsData::SettingsData(std::string_view languageName) {
    const auto& known = engine::Localization::Languages();
    // The comparison is exact, so a name that differs only in letter case counts as unknown.
    language = std::ranges::find(known, languageName) != known.end() ? languageName : "English";
}

std::string SettingsData::languagePrefix() const {
    if (language == "Italian") {
        return "it";
    }
    // Any name other than the two tested gives "en", including one assigned directly to the public
    // field.
    return language == "Spanish" ? "esp" : "en";
}

std::string SettingsData::ToJson() const {
    const nlohmann::ordered_json json{{"sfxEnabled", sfxEnabled},
                                      {"musicEnabled", musicEnabled},
                                      {"tablePointsEnabled", tablePointsEnabled},
                                      {"notificationsEnabled", notificationsEnabled},
                                      {"chatEnabled", chatEnabled},
                                      {"animationSpeed", animationSpeed},
                                      {"language", language}};
    return json.dump();
}

std::optional<SettingsData> SettingsData::FromJson(std::string_view json) {
    const auto fields = JsonFields::Parse(json);
    if (!fields) {
        return std::nullopt;
    }
    const std::string language = fields->Text("language");
    // The language goes through the constructor instead of Read so that it is checked against the
    // known names. The device's language, used when the record has none, passes the same check.
    SettingsData settings(language.empty() ? engine::Device::SystemLanguage() : language);
    fields->Read("sfxEnabled", settings.sfxEnabled);
    fields->Read("musicEnabled", settings.musicEnabled);
    fields->Read("tablePointsEnabled", settings.tablePointsEnabled);
    fields->Read("notificationsEnabled", settings.notificationsEnabled);
    fields->Read("chatEnabled", settings.chatEnabled);
    fields->Read("animationSpeed", settings.animationSpeed);
    // A stored 7 becomes 2 and a stored -1 becomes 0.
    settings.animationSpeed = std::clamp(settings.animationSpeed, 0, kMaxAnimationSpeed);
    return settings;
}
