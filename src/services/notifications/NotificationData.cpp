/*
 * Reads a reminder from a backend entity and works out when it fires. FromEntity gathers texts,
 * icons, times and picture settings; a malformed time rejects the whole reminder, while a missing
 * section does not. InjectSpecificFireTime is a separate step, to be run before scheduling,
 * because it replaces fireTime with a span counted from the moment it is given.
 */
#include "services/notifications/NotificationData.h"

#include "backend/requests/json/BCGSData.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

#include <array>

namespace {

using Span = NotificationData::Span;
using namespace std::chrono_literals;

/// Keeps a fire time within what the clock can hold.
constexpr Span kLongestSpan = std::chrono::days(10'000);

BCGSData Section(const BCGSData& data, std::string_view name) {
    return data.GetObject(name).value_or(BCGSData());
}

/// Reads "days-hours-minutes-seconds" into `time`, which an empty text leaves alone. False for any other text.
bool ReadTime(const std::string& text, std::optional<Span>& time) {
    constexpr std::array<Span, 4> kUnits{24h, 1h, 1min, 1s};
    if (text.empty())
        return true;
    // The separator is the minus sign itself, so no piece can carry a negative number.
    const auto pieces = engine::Text::Split(text, '-');
    if (pieces.size() != kUnits.size())
        return false;
    // The sum starts here, so a false result can leave a partial time behind; FromEntity then
    // discards the reminder. For example, "1-2-30-0" gives 24 h + 2 h + 30 min, or 95,400 seconds.
    time = 0s;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        const auto count = engine::Text::ToInt(pieces[i]);
        if (!count)
            return false;
        *time += *count * kUnits[i];
    }
    return *time <= kLongestSpan;
}

bool ReadTimes(const BCGSData& times, NotificationData& notification) {
    std::optional<Span> fireTime;
    if (!ReadTime(times.GetString("Fire Time"), fireTime) ||
        !ReadTime(times.GetString("Fire Interval"), notification.repeatInterval))
        return false;
    notification.fireTime = fireTime.value_or(0s);
    // A time of day counts only for a repeating reminder; without an interval it is neither read
    // nor checked.
    return !notification.repeatInterval ||
           ReadTime(times.GetString("Fire Time Specific"), notification.specificFireTime);
}

void ReadBigPicture(const BCGSData& settings, NotificationData& notification) {
    // The switches arrive as text, and only the exact word "true" turns one on.
    notification.isBigPicture = settings.GetString("Is Big Picture") == "true";
    if (!notification.isBigPicture)
        return;
    // The name later becomes part of a file path, so one that is not plain is left out and the
    // field stays empty.
    if (const std::string name = settings.GetString("Icon Name"); engine::Files::IsPlainName(name))
        notification.bigPictureIconName = name;
    notification.bigPictureTitle = settings.GetString("Title Key");
    notification.bigPictureText = settings.GetString("Body Key");
    notification.bigPictureSummary = settings.GetString("Summary Key");
    notification.bigPictureShowWhenCollapsed = settings.GetString("Show When Collapsed") == "true";
}

} // namespace

std::optional<NotificationData> NotificationData::FromEntity(const BCGSData& entity) {
    const BCGSData data = Section(entity, "data");
    const BCGSData texts = Section(data, "Message Text Keys");
    const BCGSData icons = Section(data, "Icon Names");
    NotificationData notification{.id = entity.GetString("entityIndexedId"),
                                  .title = texts.GetString("Title"),
                                  .text = texts.GetString("Body"),
                                  .subtitle = texts.GetString("Subtitle"),
                                  .smallIcon = icons.GetString("Small Icon"),
                                  .largeIcon = icons.GetString("Large Icon")};
    if (!ReadTimes(Section(data, "Time Values"), notification))
        return std::nullopt;
    ReadBigPicture(Section(data, "Big Picture Settings"), notification);
    return notification;
}

void NotificationData::InjectSpecificFireTime(std::chrono::sys_seconds localNow) {
    if (!specificFireTime)
        return;
    const auto earliest = localNow + repeatInterval.value_or(fireTime);
    // The time of day is wrapped to under 24 hours and placed on the earliest day allowed; if that
    // is too early, the next day is taken. At 20:00 with a 24 h interval, 21:00 gives 25 h, while
    // 18:00 falls short of tomorrow 20:00 and gives 46 h.
    const auto thatDay = std::chrono::floor<std::chrono::days>(earliest) + *specificFireTime % 24h;
    fireTime = (thatDay < earliest ? thatDay + 24h : thatDay) - localNow;
}
