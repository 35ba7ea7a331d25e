#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Where the values of a fetch came from.
enum class ConfigOrigin { Default, Cached, Remote };

/// The outside service that tunes the app without a new release.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetEnvironment(std::string environmentId) = 0;
    /// Answers on a later frame, or never.
    virtual void Fetch(std::function<void(ConfigOrigin)> onFetched) = 0;
    /// From the last fetch, fresh or cached: a text as it is, any other value as JSON.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

} // namespace platform
