/*
 * Fetches reminder definitions from the backend, draws one for each requested id and hands it to
 * the device's notification platform. The definitions live in one list that GetRemoteData empties
 * and a successful reply refills, so a request made before that reply finds nothing to draw. The
 * scheduling calls draw first and then meet in ScheduleInternal, which checks the player's
 * setting, the platform and the list. What passes goes to a routine that gives pictures time to
 * arrive before anything is posted.
 */
#include "services/notifications/NotificationScheduler.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/requests/Responses.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "services/notifications/NotificationIcons.h"

#include <fmt/format.h>

namespace {

constexpr float kPictureWait = 2;
constexpr std::chrono::seconds kDebugDelay{10};

// The player's wall-clock time held in a UTC type: 12:00 UTC with an offset of two hours gives
// 14:00. It must not be compared with real UTC times.
std::chrono::sys_seconds LocalNow() {
    return std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow()) + engine::Time::UtcOffset();
}

} // namespace

void NotificationScheduler::Start() {
    // With no device the platform stays null, and ScheduleInternal turns every request away with a
    // log line.
    if (!device_)
        return;
    notificationPlatform_ = std::make_unique<NotificationPlatformAndroid>(*device_);
    LogNotification("Android notifications active!");
    notificationPlatform_->Init();
    notificationPlatform_->Reset();
}

void NotificationScheduler::OnBackendLoginDataReceived(bool isOnline) {
    // The online check comes first, so an offline login leaves the flag alone and a later online
    // one still loads the data.
    if (isOnline && !std::exchange(hasAsked_, true))
        GetRemoteData();
}

void NotificationScheduler::GetRemoteData(engine::Action onSuccess) {
    notificationsData_.clear();
    const auto onResult = [this, onSuccess = std::move(onSuccess)](ResponseType result, const auto& reply) {
        if (result == ResponseType::NetworkError)
            LogNotification("Unable do download remote data: network error");
        if (result != ResponseType::Success)
            return;
        // The list is filled before the callback runs, so the callback can already schedule from
        // it. On failure neither happens.
        AdoptEntities(reply->BaseData());
        CallIfSet(onSuccess);
    };
    if (auto* backend = FindBackendComponent<BackendDataManipulator>())
        backend->GetGlobalEntities("pushNotification", Guard(onResult));
}

void NotificationScheduler::AdoptEntities(const BCGSData& reply) {
    // A reply without the list counts as an empty one. An entity that cannot be converted is
    // logged and skipped, and the others are still taken.
    for (const BCGSData& entity : reply.GetBCGSDataList("entityList").value_or(std::vector<BCGSData>())) {
        if (auto definition = NotificationData::FromEntity(entity))
            notificationsData_.push_back(std::move(*definition));
        else
            LogNotification("Notifcation Data is null! Something went wrong when converting Braincloud Data to "
                            "Notification Data!");
    }
    LogNotification(fmt::format("Remote data downloaded and converted! Available notifications count: {}",
                                notificationsData_.size()));
}

std::optional<NotificationData> NotificationScheduler::Draw(const std::string& notificationId) const {
    // Works on a copy, because the erase would otherwise drop the other definitions for good.
    // Several definitions may share an id as variants: with three of them, one of the three is
    // returned.
    auto candidates = notificationsData_;
    std::erase_if(candidates, [&](const NotificationData& definition) { return definition.id != notificationId; });
    if (!candidates.empty())
        return Util::GetRandomItem(candidates);
    LogNotification("Notification '" + notificationId + "' not found!");
    return std::nullopt;
}

void NotificationScheduler::Schedule(const std::string& notificationId) {
    if (const auto definition = Draw(notificationId))
        return ScheduleInternal({*definition});
    LogNotification("Cannot find data for notification '" + notificationId + "',notification will not be scheduled!");
}

void NotificationScheduler::Schedule(const std::vector<std::string>& notificationIds) {
    std::vector<NotificationData> notifications;
    // Unknown ids are left out, with a log line from Draw, and the rest are still scheduled.
    for (const std::string& id : notificationIds)
        if (const auto definition = Draw(id))
            notifications.push_back(*definition);
    ScheduleInternal(std::move(notifications));
}

void NotificationScheduler::ScheduleDebug(const std::string& notificationId) {
    if (auto definition = Draw(notificationId)) {
        definition->fireTime = kDebugDelay;
        // Cleared so that the short delay above is the only time left on this copy. The stored
        // definition keeps its own times.
        definition->specificFireTime.reset();
        ScheduleInternal({*definition});
    }
}

void NotificationScheduler::ScheduleInternal(std::vector<NotificationData> notifications) {
    if (!GlobalsManager::Settings().SettingsData.notificationsEnabled)
        LogNotification("Notifications disabled in Settings. Push Notifications will not be scheduled during this "
                        "session.");
    else if (!notificationPlatform_)
        LogNotification("Notification Platform is null, something went wrong in the initialisation process.Push "
                        "Notifications will not be scheduled during this session.");
    else if (notifications.empty())
        LogNotification("Notifications Data list has no elements, no notification will be scheduled");
    else
        StartRoutine(ScheduleRoutine(std::move(notifications)));
}

// Takes the list by value: the routine outlives its caller across the wait, and a reference would
// dangle.
engine::Routine NotificationScheduler::ScheduleRoutine(std::vector<NotificationData> notifications) {
    for (const NotificationData& notification : notifications) {
        const std::string& picture = notification.bigPictureIconName;
        // Only pictures that are not yet stored are fetched.
        if (!picture.empty() && NotificationIcons::Find(picture).empty())
            NotificationIcons::Fetch(picture, *this);
    }
    // A fixed wait, not tied to the end of the downloads.
    co_await engine::Seconds(kPictureWait);

    LogNotification("Injecting specific fire time...");
    for (NotificationData& notification : notifications) {
        // Looked up again, since a picture missing before the wait may be there now.
        if (!notification.bigPictureIconName.empty())
            notification.bigPictureIconLocalPath = NotificationIcons::Find(notification.bigPictureIconName);
        notification.InjectSpecificFireTime(LocalNow());
    }
    LogNotification("Scheduling notifications...");
    for (const NotificationData& notification : notifications)
        notificationPlatform_->ScheduleNotification(notification);
}
