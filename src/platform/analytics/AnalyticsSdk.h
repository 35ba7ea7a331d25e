#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The outside service that collects analytics events.
class AnalyticsSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, long long, double> value;
    };

    virtual ~AnalyticsSdk() = default;

    /// Finds out whether the service can run on this device. It may never answer.
    virtual void CheckDependencies(std::function<void(bool available)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace platform
