#pragma once

#include "platform/analytics/AnalyticsSdk.h"
#include "services/analytics/AnalyticsHandler.h"

/// Hands events to the analytics service once `Constants::FIREBASE_READY` is set; earlier ones are dropped. Only texts
/// and numbers are sent.
class FirebaseAnalyticsService : public AnalyticsService {
public:
    explicit FirebaseAnalyticsService(platform::AnalyticsSdk& sdk) : sdk_(sdk) {}

    void Flag(const std::string& messageName) override;
    void Flag(const std::string& messageName, const AnalyticsData& messageData) override;

private:
    platform::AnalyticsSdk& sdk_;
};
