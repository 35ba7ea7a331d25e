/*
 * Runs a countdown as a coroutine that writes the remaining time on a disabled button, then sets
 * the end texts and enables the button. StopTimer leaves that path early and restores the texts
 * saved by SetBaseText.
 */
#include "ui/timers/PopupTimerLabel.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "ui/timers/PopupTimer.h"

PopupTimerLabel* PopupTimerLabel::Of(const engine::Popup& popup) {
    return popup.Object().Get<PopupTimerLabel>();
}

std::string PopupTimerLabel::FormatTimer(float seconds) {
    return PopupTimer::FormatTimer(seconds);
}

void PopupTimerLabel::StartTimer(float timer, std::string_view messageKeyStart, std::string messageKeyEnd,
                                 std::string buttonKeyEnd) {
    // An earlier countdown has to end first, or both would write to the button and the older one
    // could enable it too soon.
    countdown_.Stop();
    button_.SetInteractable(false);
    labelMessage_.SetKey(messageKeyStart);
    countdown_ = StartRoutine(CountDown(timer, std::move(messageKeyEnd), std::move(buttonKeyEnd)));
}

engine::Routine PopupTimerLabel::CountDown(float remaining, std::string messageKeyEnd, std::string buttonKeyEnd) {
    // With a time of zero or less the loop is skipped, and the end texts are set without any
    // countdown.
    while (remaining > 0) {
        button_.SetText(FormatTimer(remaining));
        co_await engine::NextFrame();
        remaining -= engine::Time::UnscaledDelta();
    }
    button_.SetKey(buttonKeyEnd);
    labelMessage_.SetKey(messageKeyEnd);
    button_.SetInteractable(true);
}

void PopupTimerLabel::StopTimer() {
    // Without a running countdown nothing is restored, so the end texts of a finished one stay.
    if (!countdown_.IsRunning())
        return;
    countdown_.Stop();
    button_.SetMarkup(baseTextButton_);
    labelMessage_.SetMarkup(baseTextMessage_);
    button_.SetInteractable(true);
}

// Called during a countdown, this would remember the time on the button instead of its own text.
void PopupTimerLabel::SetBaseText() {
    baseTextButton_ = button_.Text();
    baseTextMessage_ = labelMessage_.Text();
}
