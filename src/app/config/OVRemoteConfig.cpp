/*
 * Fetches the remote configuration at start-up and copies fresh values into the globals and the
 * systems that use them. Init starts a time limit and the fetch, and whichever reports first
 * decides the outcome and ends the step. The static getters read the service through the current
 * instance and convert its text, falling back to the caller's default.
 */
#include "app/config/OVRemoteConfig.h"

#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "services/ads/AdsManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using platform::ConfigOrigin;

namespace {

std::optional<int> ToWholeNumber(std::string_view text) {
    const auto number = engine::Text::ToDouble(text);
    // The negated comparison also rejects NaN, for which a plain "greater than" test would be
    // false. Rounding goes to the nearest whole number, halves away from zero: "2.5" gives 3 and
    // "-2.5" gives -3.
    if (!number || !(std::abs(*number) <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(std::lround(*number));
}

} // namespace

void OVRemoteConfig::Init() {
    instance_ = this;
    // Started before the fetch, so a service that stays silent holds up the start for no more than
    // kTimeout seconds.
    InvokeUnscaled("Timeout", kTimeout, [this] { ApplyRemoteConfig(ConfigOrigin::Default); });
    service_.SetEnvironment(engine::Resources::Setting("REMOTE_CONFIG_PRODUCTION_KEY"));
    service_.Fetch(Guard([this](ConfigOrigin origin) { ApplyRemoteConfig(origin); }));
}

void OVRemoteConfig::ApplyRemoteConfig(ConfigOrigin origin) {
    // Only the first call passes. Remote values that arrive after the time limit are therefore not
    // copied into the globals.
    if (std::exchange(applied_, true))
        return;
    switch (origin) {
    case ConfigOrigin::Default:
        CLog::Log("Game", "No settings loaded this session and no local cache file exists; using default values.");
        break;
    case ConfigOrigin::Cached:
        CLog::Log("Game", "No settings loaded this session; using cached values from a previous session.");
        break;
    case ConfigOrigin::Remote:
        engine::Shielded([this] { ApplyFreshValues(); });
        CLog::Log("Game", "New settings loaded this session.");
        break;
    }
    // Reached for each origin, so the start goes on with default or cached values too.
    Done();
}

void OVRemoteConfig::ApplyFreshValues() const {
    CGlobals::REWARD_FREQUENCY = GetInt("REWARD_FREQUENCY", 2);
    CGlobals::REWARD_MULTPLIER = GetInt("REWARD_MULTPLIER", 2);
    // The current value serves as the default for these three, so a missing key leaves them
    // unchanged.
    CGlobals::VERSIONS_CONFIG = GetJson("VERSIONS_CONFIG", CGlobals::VERSIONS_CONFIG);
    CGlobals::CONFIG_WHEEL = GetJson("CONFIG_WHEEL", CGlobals::CONFIG_WHEEL);
    CGlobals::ADS_TIMELINE = GetJson("ADS_TIMELINE", CGlobals::ADS_TIMELINE);
    // One field feeds both globals: {"win": 30} sets both to 30, and EXP_LOSE, whose field is
    // absent, becomes 5.
    CGlobals::EXP_MULTI = CGlobals::EXP_SINGLE = GetJsonField("EXP_POINTS", "win", 20);
    CGlobals::EXP_LOSE = GetJsonField("EXP_POINTS", "lose", 5);
    CGlobals::EXP_ZERO = GetJsonField("EXP_POINTS", "zero", 2);
    CGlobals::SHOW_AUTOPROMO_REMOTE = GetBool("SHOW_AUTOPROMO", true);

    AdsManager::UpdateRemoteConfig(CGlobals::ADS_TIMELINE);
    briscola::CAIPlayerBriscola::UpdateRemoteConfig(GetJson("AI_CONFIG"));
    ConfigTables::UpdateRemoteConfig(GetJson("TABLE_SETTINGS"));
    OnWheelSettings.Emit(GetJson("CONFIG_WHEEL"));
}

std::optional<std::string> OVRemoteConfig::Find(std::string_view key) {
    // Before Init has run there is no instance, and each getter gives its default.
    return instance_ ? instance_->service_.Find(key) : std::nullopt;
}

int OVRemoteConfig::GetInt(std::string_view key, int defaultValue) {
    return ToWholeNumber(Find(key).value_or("")).value_or(defaultValue);
}

bool OVRemoteConfig::GetBool(std::string_view key, bool defaultValue) {
    const auto text = Find(key);
    // Only the exact texts "true" and "false" count; "True", "1" or a missing key gives the
    // default.
    return text == "true" || (text != "false" && defaultValue);
}

float OVRemoteConfig::GetFloat(std::string_view key, float defaultValue) {
    return static_cast<float>(engine::Text::ToDouble(Find(key).value_or("")).value_or(defaultValue));
}

std::string OVRemoteConfig::GetJson(std::string_view key, std::string defaultValue) {
    // The text is passed on unparsed, so the receiver must cope with malformed JSON.
    return Find(key).value_or(std::move(defaultValue));
}

int OVRemoteConfig::GetJsonField(std::string_view key, const std::string& field, int defaultValue) {
    const std::string text = GetJson(key, "");
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    // A missing key or a field that is absent from valid JSON is normal and gives the default
    // silently. Malformed JSON goes on to the log below, as find() on a discarded value returns
    // end().
    if (text.empty() || (!json.is_discarded() && !json.contains(field)))
        return defaultValue;

    if (const auto member = json.find(field); member != json.end())
        if (const auto number = ToWholeNumber(member->is_string() ? member->get<std::string>() : member->dump()))
            return *number;
    CLog::Log("Game", fmt::format("Unable to get field {} in {}", field, key));
    return defaultValue;
}
