/*
 * Keeps each scheduled notification twice: as a line in a file of the data folder and as a timer
 * on this object. Send writes the line and starts the timer, and FireAfter shows the banner when
 * the timer ends and starts the next one for a repeat. Timers end with the run while the lines
 * stay, so CancelAllScheduled clears both.
 */
#include "platform/notifications/TestNotifications.h"

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/views/Widget.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// All timers share this name, so one CancelInvoke ends every one of them.
constexpr const char* kFire = "fire";
constexpr float kBannerSeconds = 5;

std::string Describe(const Notification& notification) {
    // Rounds down to whole seconds, so 12.9 seconds after the epoch is written as 12.
    const auto fireTime = std::chrono::floor<std::chrono::seconds>(notification.fireTime.time_since_epoch());
    nlohmann::ordered_json line{
        {"fireTime", fireTime.count()}, {"title", notification.title}, {"text", notification.text}};
    if (notification.repeatInterval)
        line["repeatSeconds"] = notification.repeatInterval->count();
    if (notification.bigPicture)
        line["picture"] = notification.bigPicture->picture;
    // An indent of -1 keeps the object on one line, and a line break within a text is escaped, so
    // the file stays at one object a line. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string IconOf(const Notification& notification) {
    // The name "gift" gives "icons/gift" if there is such a picture, and the logo otherwise.
    const std::string art = "icons/" + notification.largeIcon;
    return engine::Files::IsPlainName(notification.largeIcon) && engine::Picture::Exists(art) ? art : "logo/icon";
}

void ShowBanner(const Notification& notification) {
    const engine::Value::Record content{
        {"title", notification.title}, {"text", notification.text}, {"icon", IconOf(notification)}};
    auto& banner = engine::Scene::Create("Notification")
                       .Add<engine::Widget>("platform/notifications/Banner.qml", engine::Layer::System, content);
    const auto dismiss = [&banner] { banner.Object().Destroy(); };
    banner.Find("dismiss").On("clicked", banner, engine::Action(dismiss));
    banner.InvokeUnscaled("dismiss", kBannerSeconds, dismiss);
}

} // namespace

void TestNotifications::RequestPermission() {
    permission_ = Permission::Pending;
    Answer([this] { permission_ = Permission::Allowed; }, [this] { permission_ = Permission::Denied; });
}

void TestNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Channels are remembered only in memory, so they must be registered in each run before
    // anything is sent. A refused notification leaves neither a line nor a timer.
    if (permission_ != Permission::Allowed || !channels_.contains(channelId))
        return;
    engine::Files::Append(engine::Files::InData(kFile), Describe(notification));
    FireAfter(std::chrono::duration<float>(notification.fireTime - engine::Time::UtcNow()).count(), notification);
}

void TestNotifications::FireAfter(float seconds, const Notification& notification) {
    // The notification is captured by value, because the caller's object may be gone when the
    // timer ends.
    InvokeUnscaled(kFire, seconds, [this, notification] {
        ShowBanner(notification);
        // An interval of zero or less counts as no repeat; otherwise a zero would start timer
        // after timer without a pause. A repeat is timed from the previous banner and adds no line
        // to the file.
        if (const auto interval = notification.repeatInterval; interval && interval->count() > 0)
            FireAfter(static_cast<float>(interval->count()), notification);
    });
}

void TestNotifications::CancelAllScheduled() {
    CancelInvoke(kFire);
    engine::Files::Remove(engine::Files::InData(kFile));
}

} // namespace platform
