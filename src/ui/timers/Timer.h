#pragma once

#include "engine/core/Signal.h"

#include <chrono>

struct TimerSignalEventArgs;

/// A countdown against the wall clock, so that it runs on while the app is in the background. Its owner calls `Update`
/// every frame.
class Timer {
public:
    using Span = std::chrono::duration<double>;

    enum class ETimerState { Stopped, Running, Paused };
    enum class ETimerSignalType { Tick, Start, Pause, Unpause, Stop, End };

    using Handler = std::function<void(Timer& sender, const TimerSignalEventArgs&)>;

    explicit Timer(Span amountOfTime = {}, float signalFrequency = 1)
        : SignalFrequency(signalFrequency), amountOfTime_(amountOfTime) {}

    /// Changes the length, of a running countdown too.
    void Set(Span amountOfTime) { amountOfTime_ = amountOfTime; }
    /// Starts or resumes, unless the length is zero. The time spent paused counts as elapsed.
    void Start();
    void Pause();
    void Stop();
    void Reset() { Stop(); }
    void Update();

    ETimerState State() const { return state_; }
    /// What remains at this moment, between two ticks too. Zero when stopped.
    Span Remaining() const;
    /// The handler leaves with its owner.
    void Subscribe(const engine::Owner& owner, Handler handler);
    void Unsubscribe(const engine::Owner& owner);
    /// For diagnostics: the class of each subscriber.
    std::vector<std::string> GetSignalHandlerSubscribers() const;

    /// The least seconds between two ticks.
    float SignalFrequency;

private:
    void Signal(ETimerSignalType type);

    engine::Signal<Timer&, const TimerSignalEventArgs&> signalHandler_;
    std::vector<engine::Weak<const engine::Owner>> subscribers_;
    ETimerState state_ = ETimerState::Stopped;
    Span amountOfTime_;
    Span runningTime_{};
    std::chrono::system_clock::time_point startTime_;
};

struct TimerSignalEventArgs {
    Timer::ETimerSignalType Type;
    Timer::Span Time; ///< What remains.
};
