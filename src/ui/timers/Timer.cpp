/*
 * Derives the remaining time from the system clock and the start time instead of adding up frames,
 * and signals each change of state to its subscribers. Update compares that time with the last one
 * reported, kept in runningTime_, and sends a tick once the difference is large enough. If nothing
 * is left by then, it stops the timer instead.
 */
#include "ui/timers/Timer.h"

#include "engine/core/Time.h"
#include "foundation/util/TypeName.h"

void Timer::Start() {
    if (amountOfTime_ == Span::zero() || state_ == ETimerState::Running)
        return;
    // A resumed timer keeps its start time and its last reported time, so 4 seconds of pause in a
    // countdown of 10 leave at most 6.
    if (std::exchange(state_, ETimerState::Running) == ETimerState::Paused)
        return Signal(ETimerSignalType::Unpause);
    runningTime_ = amountOfTime_;
    startTime_ = engine::Time::UtcNow();
    Signal(ETimerSignalType::Start);
}

void Timer::Pause() {
    if (state_ != ETimerState::Running)
        return;
    state_ = ETimerState::Paused;
    Signal(ETimerSignalType::Pause);
}

void Timer::Stop() {
    if (std::exchange(state_, ETimerState::Stopped) != ETimerState::Stopped)
        Signal(ETimerSignalType::Stop);
}

void Timer::Update() {
    if (state_ != ETimerState::Running)
        return;
    const Span remaining = amountOfTime_ - (engine::Time::UtcNow() - startTime_);
    // With a frequency of 1 and 10 seconds last reported, 9.2 left is too early, but 8.9 left
    // makes a tick. The next one is then due at about 7.9.
    if ((runningTime_ - remaining).count() < SignalFrequency)
        return;

    runningTime_ = std::max(remaining, Span::zero());
    if (runningTime_ > Span::zero())
        return Signal(ETimerSignalType::Tick);
    // A countdown that runs out sends Stop and then End, while a call to Stop sends no End.
    Stop();
    Signal(ETimerSignalType::End);
}

Timer::Span Timer::Remaining() const {
    if (state_ == ETimerState::Stopped)
        return Span::zero();
    const Span remaining = amountOfTime_ - (engine::Time::UtcNow() - startTime_);
    return std::max(remaining, Span::zero());
}

void Timer::Subscribe(const engine::Owner& owner, Handler handler) {
    signalHandler_.Connect(owner, std::move(handler));
    // This list only serves GetSignalHandlerSubscribers, which skips owners that are gone; the
    // handlers are held by the signal.
    subscribers_.emplace_back(owner);
}

void Timer::Unsubscribe(const engine::Owner& owner) {
    signalHandler_.Disconnect(owner);
    std::erase(subscribers_, &owner);
}

std::vector<std::string> Timer::GetSignalHandlerSubscribers() const {
    std::vector<std::string> names;
    for (const auto& subscriber : subscribers_)
        if (const engine::Owner* owner = subscriber.Get())
            names.push_back(SimpleTypeName(typeid(*owner)));
    return names;
}

void Timer::Signal(ETimerSignalType type) {
    // Carries the time last reported, so a pause between two ticks repeats the value of the last
    // tick.
    signalHandler_.Emit(*this, {type, runningTime_});
}
