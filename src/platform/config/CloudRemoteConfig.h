#pragma once

#include "platform/StandIn.h"
#include "platform/config/RemoteConfigService.h"

#include <map>

namespace platform {

/// Takes the configuration from our own backend, and keeps the last one in the data folder.
class CloudRemoteConfig : public RemoteConfigService, public StandIn {
public:
    CloudRemoteConfig() : StandIn("config") {}

    /// Each environment has a cache of its own.
    void SetEnvironment(std::string environmentId) override;
    void Fetch(std::function<void(ConfigOrigin)> onFetched) override;
    std::optional<std::string> Find(std::string_view key) const override;

private:
    /// False, and no change, unless the text is an answer with an object of values.
    bool Adopt(const std::string& answer);
    ConfigOrigin OriginWithoutFetch() const { return values_ ? ConfigOrigin::Cached : ConfigOrigin::Default; }

    std::string cacheFile_ = "remote-config.json";
    std::optional<std::map<std::string, std::string, std::less<>>> values_;
};

} // namespace platform
