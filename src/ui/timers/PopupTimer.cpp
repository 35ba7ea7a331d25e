/*
 * Counts a popup's seconds down in Update and calls back when they have run out. SetTimer gives
 * the time and SetVisible lets it run; the setters return the timer, so that calls can be chained.
 */
#include "ui/timers/PopupTimer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

PopupTimer* PopupTimer::Of(const engine::Popup& popup) {
    return popup.Object().Get<PopupTimer>();
}

std::string PopupTimer::FormatTimer(float seconds) {
    // The last step usually lands below zero, which shows as 00:00. Fractions are cut off, and
    // 3725 seconds give "02:05".
    const auto whole = static_cast<long long>(std::max(seconds, 0.0F));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

PopupTimer& PopupTimer::SetTimer(float seconds) {
    timerText_.SetText(FormatTimer(seconds));
    totalSeconds_ = seconds;
    currentSeconds_ = seconds;
    return *this;
}

PopupTimer& PopupTimer::SetVisible(bool visible) {
    timerVisible_ = visible;
    timerText_.SetVisible(visible);
    return *this;
}

PopupTimer& PopupTimer::SetOnEndTimer(std::function<void(int)> callback) {
    onEndTimerCallback_ = std::move(callback);
    return *this;
}

void PopupTimer::Update() {
    if (!timerVisible_)
        return;
    if (currentSeconds_ > 0) {
        currentSeconds_ -= engine::Time::UnscaledDelta();
        timerText_.SetText(FormatTimer(currentSeconds_));
        return;
    }

    // A popup that is on its way out has been answered already.
    const auto* popup = Object().Get<engine::Popup>();
    // Reached in an update after the one that used up the time. The callback is copied, so it may
    // replace itself while it runs.
    if (const auto callback = onEndTimerCallback_; callback && (!popup || popup->IsOpen())) {
        // Cleared before the call, so that a callback which starts the timer again is not undone
        // afterwards.
        timerVisible_ = false;
        callback(0);
    }
}
