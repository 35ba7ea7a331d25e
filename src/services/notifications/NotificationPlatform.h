#pragma once

#include "engine/core/Owner.h"
#include "platform/notifications/NotificationCenter.h"

struct NotificationData;

/// Hands the scheduler's reminders to one kind of device.
class NotificationPlatform : public engine::Owner {
public:
    virtual void Init() = 0;
    /// Cancels every scheduled notification of the app.
    virtual void Reset() = 0;
    virtual void ScheduleNotification(const NotificationData& notificationData) = 0;
};

/// Posts to one channel, for which it asks the player's permission.
class NotificationPlatformAndroid : public NotificationPlatform {
public:
    explicit NotificationPlatformAndroid(platform::NotificationCenter& center) : center_(center) {}

    void Init() override;
    void Reset() override { center_.CancelAllScheduled(); }
    void ScheduleNotification(const NotificationData& notificationData) override;

private:
    engine::Routine RequestPermission();

    platform::NotificationCenter& center_;
    platform::NotificationChannel channel_;
};

void LogNotification(std::string_view message);
