#pragma once

#include "platform/StandIn.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace platform {

/// Keeps the events in the data folder, one JSON object a line. Nothing leaves the machine.
class AnalyticsFile : public AnalyticsSdk, public StandIn {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsFile() : StandIn("analytics") {}

    void CheckDependencies(std::function<void(bool available)> onChecked) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
};

} // namespace platform
