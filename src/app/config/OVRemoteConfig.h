#pragma once

#include "engine/core/Signal.h"
#include "foundation/startup/CInitialiser.h"
#include "platform/config/RemoteConfigService.h"

/// The start-up step that fetches the remote configuration. Only fresh values are applied; the getters also read
/// cached ones, and give the default for a key that is missing or of another type.
class OVRemoteConfig : public CInitialiser {
public:
    static constexpr float kTimeout = 5;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetJson(std::string_view key, std::string defaultValue = "{}");
    /// One whole number of the key's JSON object.
    static int GetJsonField(std::string_view key, const std::string& field, int defaultValue);

    explicit OVRemoteConfig(platform::RemoteConfigService& service) : service_(service) {}

    void Init() override;

    /// The fresh JSON of "CONFIG_WHEEL", for the light wheel.
    engine::Signal<const std::string&> OnWheelSettings;

private:
    static std::optional<std::string> Find(std::string_view key);
    void ApplyRemoteConfig(platform::ConfigOrigin origin);
    void ApplyFreshValues() const;

    static inline engine::Weak<OVRemoteConfig> instance_;

    platform::RemoteConfigService& service_;
    bool applied_ = false;
};
