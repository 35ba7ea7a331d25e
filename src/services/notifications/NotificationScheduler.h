#pragma once

#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "foundation/scene/Singleton.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationPlatform.h"

#include <vector>

/// Schedules on the device the reminders that the backend defines. It loads the definitions after the first online
/// login, and cancels at every start what earlier runs scheduled.
class NotificationScheduler : public Subscribed<Utilities::Singleton<NotificationScheduler>>,
                              public IBackendLoginResponse {
public:
    /// Without a device, nothing is ever scheduled.
    explicit NotificationScheduler(platform::NotificationCenter* device = nullptr) : device_(device) {}

    /// Schedules one of the definitions with that id, drawn at random.
    void Schedule(const std::string& notificationId);
    void Schedule(const std::vector<std::string>& notificationIds);
    /// Has it fire in ten seconds, whatever its times.
    void ScheduleDebug(const std::string& notificationId);
    void GetRemoteData(engine::Action onSuccess = {});

    void OnBackendLoginDataReceived(bool isOnline) override;

protected:
    void Start() override;

private:
    void AdoptEntities(const BCGSData& reply);
    std::optional<NotificationData> Draw(const std::string& notificationId) const;
    void ScheduleInternal(std::vector<NotificationData> notifications);
    engine::Routine ScheduleRoutine(std::vector<NotificationData> notifications);

    platform::NotificationCenter* device_;
    std::unique_ptr<NotificationPlatform> notificationPlatform_;
    std::vector<NotificationData> notificationsData_;
    bool hasAsked_ = false;
};
