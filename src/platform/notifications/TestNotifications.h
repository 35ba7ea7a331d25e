#pragma once

#include "platform/StandIn.h"
#include "platform/notifications/NotificationCenter.h"

#include <set>

namespace platform {

/// Stands in for the device's notifications. It lists the scheduled ones in the data folder, one JSON object a line,
/// and shows a banner for one that falls due while the app runs. When it fails, the permission is denied.
class TestNotifications : public NotificationCenter, public StandIn {
public:
    static constexpr const char* kFile = "scheduled-notifications.jsonl";

    TestNotifications() : StandIn("notifications") {}

    void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    void RequestPermission() override;
    Permission GetPermission() const override { return permission_; }
    void Send(const Notification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;

private:
    void FireAfter(float seconds, const Notification& notification);

    std::set<std::string> channels_;
    Permission permission_ = Permission::NotRequested;
};

} // namespace platform
