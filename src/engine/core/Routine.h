#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

/// When a piece of work next has something to do: a time on the scaled clock, or on the unscaled one. The default is
/// at once.
struct Due {
    double at = 0;
    bool unscaled = false;
};

/// What a routine waits for. Make one with `Seconds`, `UnscaledSeconds`, `NextFrame` or `EndOfFrame`.
class Wait {
public:
    enum class Kind { Scaled, Unscaled, EndOfFrame };

    Wait() = default;
    Wait(Kind kind, float seconds);

    bool IsOver() const;
    Due Next() const;

private:
    Kind kind_ = Kind::Scaled;
    double due_ = 0;
    long long startPass_ = -1;
};

Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
Wait NextFrame();
/// Resumes after this frame's updates; when asked for at the end of a frame, at the end of the next.
Wait EndOfFrame();

/// A coroutine that `Owner::StartRoutine` runs across frames. It may `co_await` a `Wait` or another `Routine`.
///
/// Write routines as member functions that take their arguments by value: a lambda's captures do not live in the
/// coroutine. g++ 12 frees twice a lambda or aggregate built inside a `co_await` expression, so name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause : std::suspend_always {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Pause await_transform(Wait next);
        Pause await_transform(Routine&& routine);

        Wait wait;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on if the current wait is over. False once the routine has ended.
    bool Advance();
    /// When the wait that holds it now can end.
    Due Next() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

} // namespace engine
