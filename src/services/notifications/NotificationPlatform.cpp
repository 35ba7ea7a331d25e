/*
 * Registers the Android notification channel, asks for permission and hands reminders to the
 * system. Init must come before ScheduleNotification, which sends on the channel stored there. The
 * permission is awaited in a routine, so Init returns before the player has answered, and the
 * answer is only logged.
 */
#include "services/notifications/NotificationPlatform.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "services/notifications/NotificationData.h"

using Lang::TranslateIfKey;
using Permission = platform::NotificationCenter::Permission;

void LogNotification(std::string_view message) {
    CLog::Log("Push Notification", message);
}

void NotificationPlatformAndroid::Init() {
    channel_ = {.id = "notifications", .name = "Notifications", .description = "Push Notifications Channel"};
    center_.RegisterChannel(channel_);
    LogNotification("Android notifications channel registered");
    StartRoutine(RequestPermission());
}

engine::Routine NotificationPlatformAndroid::RequestPermission() {
    center_.RequestPermission();
    // The request gives no result here, so the state is polled once per frame, without blocking,
    // until it is no longer pending.
    while (center_.GetPermission() == Permission::Pending)
        co_await engine::NextFrame();
    const bool allowed = center_.GetPermission() == Permission::Allowed;
    LogNotification(fmt::format("Android permissions to send notifications: {}", allowed ? "Allowed" : "Denied"));
}

void NotificationPlatformAndroid::ScheduleNotification(const NotificationData& notificationData) {
    // The reminder's span becomes a moment in UTC here, counted from this call, so a delay between
    // working out fireTime and scheduling moves the reminder by as much.
    platform::Notification notification{.fireTime = engine::Time::UtcNow() + notificationData.fireTime,
                                        .repeatInterval = notificationData.repeatInterval,
                                        .title = TranslateIfKey(notificationData.title),
                                        .text = TranslateIfKey(notificationData.text),
                                        .smallIcon = notificationData.smallIcon,
                                        .largeIcon = notificationData.largeIcon};
    // The picture's path is used as it stands, so it has to be filled in beforehand. Title and
    // texts are keys and are translated now, in the language of the moment of scheduling.
    if (notificationData.isBigPicture) {
        notification.bigPicture = {.largeIcon = notificationData.largeIcon,
                                   .picture = notificationData.bigPictureIconLocalPath,
                                   .contentTitle = TranslateIfKey(notificationData.bigPictureTitle),
                                   .contentDescription = TranslateIfKey(notificationData.bigPictureText),
                                   .summaryText = TranslateIfKey(notificationData.bigPictureSummary),
                                   .showWhenCollapsed = notificationData.bigPictureShowWhenCollapsed};
    }
    center_.Send(notification, channel_.id);
    LogNotification("Android notification scheduled: " + notificationData.id);
}
