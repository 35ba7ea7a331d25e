/*
 * Passes events to the one registered service, and silently drops those that arrive before `Init`
 * or while `IsEnabled` is false.
 */
#include "services/analytics/AnalyticsHandler.h"

void AnalyticsHandler::Init(std::unique_ptr<AnalyticsService> service) {
    service_ = std::move(service);
    IsEnabled = true;
}

void AnalyticsHandler::Flag(const std::string& messageName) {
    if (CanFlag())
        service_->Flag(messageName);
}

void AnalyticsHandler::Flag(const std::string& messageName, const AnalyticsData& messageData) {
    if (CanFlag())
        service_->Flag(messageName, messageData);
}
