/*
 * Reads reminders from backend JSON and checks when they fire and which malformed values are
 * refused.
 */
#include "services/notifications/NotificationData.h"

#include "backend/requests/json/BCGSData.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

std::optional<NotificationData> Read(const std::string& data) {
    return NotificationData::FromEntity(BCGSData(R"({"entityIndexedId": "DAILY_REWARD", "data": )" + data + "}"));
}

TEST(NotificationData, ARepeatingReminderFiresAtItsTimeOfDayAfterOneInterval) {
    // Times are written as days-hours-minutes-seconds. At 10:00 the next 18:00 is 8 hours off, and
    // one interval of 24 makes 32; at 20:00 it is 22 hours off, which makes 46.
    const auto daily = Read(R"({"Time Values": {"Fire Interval": "1-0-0-0", "Fire Time Specific": "0-18-0-0"}})");
    for (const auto& [now, wait] : {std::pair(10h, 32h), std::pair(20h, 46h)}) {
        NotificationData reminder = daily.value();
        reminder.InjectSpecificFireTime(std::chrono::sys_seconds(now));
        EXPECT_EQ(reminder.fireTime, wait);
    }
}

TEST(NotificationData, ABadTimeDropsTheReminderAndAPathIsNoPictureName) {
    // Three parts instead of four lose the whole reminder, while a path as icon name loses only
    // the name.
    EXPECT_FALSE(Read(R"({"Time Values": {"Fire Time": "1-0-0"}})"));
    const auto reminder =
        Read(R"({"Big Picture Settings": {"Is Big Picture": "true", "Icon Name": "../Settings/Auth"}})");
    EXPECT_EQ(reminder.value().bigPictureIconName, "");
}

} // namespace
