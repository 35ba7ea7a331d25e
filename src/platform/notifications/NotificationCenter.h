#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

/// The look of a notification that expands into a picture.
struct BigPictureStyle {
    std::string largeIcon;
    std::string picture; ///< A file's path; empty for none.
    std::string contentTitle;
    std::string contentDescription;
    std::string summaryText;
    bool showWhenCollapsed = false;
};

struct Notification {
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<BigPictureStyle> bigPicture;
};

/// The device's local notifications.
class NotificationCenter {
public:
    enum class Permission { NotRequested, Pending, Allowed, Denied };

    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission() = 0;
    virtual Permission GetPermission() const = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    /// Also those that earlier runs scheduled.
    virtual void CancelAllScheduled() = 0;
};

} // namespace platform
