#pragma once

#include <chrono>
#include <optional>
#include <string>

class BCGSData;

/// A reminder as the backend defines it. Its titles and texts are text keys.
struct NotificationData {
    using Span = std::chrono::seconds;

    /// Nothing when one of the entity's times is malformed.
    static std::optional<NotificationData> FromEntity(const BCGSData& entity);

    /// Moves `fireTime` to the next `specificFireTime` of the day, a `repeatInterval` or more after `localNow`.
    void InjectSpecificFireTime(std::chrono::sys_seconds localNow);

    std::string id;  ///< Several definitions may share one.
    Span fireTime{}; ///< From the moment of scheduling.
    std::optional<Span> repeatInterval;
    std::optional<Span> specificFireTime; ///< A time of day.
    std::string title;
    std::string text;
    std::string subtitle;
    std::string smallIcon;
    std::string largeIcon;

    std::string bigPictureIconName;      ///< A plain file name, or empty.
    std::string bigPictureIconLocalPath; ///< Empty until the picture is cached.
    std::string bigPictureTitle;
    std::string bigPictureText;
    std::string bigPictureSummary;
    bool bigPictureShowWhenCollapsed = false;
    bool isBigPicture = false;
};
