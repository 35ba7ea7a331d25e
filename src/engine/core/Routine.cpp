/*
 * Runs coroutines that pause across frames. A routine's promise holds the wait or the inner
 * routine that it is paused on, and `Advance` resumes the body once that is over. `Next` follows
 * the chain of inner routines down to the wait that holds them all up, and tells when it falls
 * due.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Service.h"

namespace engine {

Wait::Wait(Kind kind, float seconds) : kind_(kind) {
    const auto& clock = Service<Clock>();
    due_ = (kind == Kind::Unscaled ? clock.unscaled : clock.now) + seconds;
    startPass_ = clock.Pass();
}

bool Wait::IsOver() const {
    const auto& clock = Service<Clock>();
    // A default-made wait is over at once, which lets a new routine run at its first `Advance`.
    if (startPass_ < 0)
        return true;
    // Even a wait of 0 seconds lasts into a later pass. End-of-frame waits end only while
    // `endOfFrame` is set, all others only while it is not.
    if (clock.Pass() <= startPass_ || clock.endOfFrame != (kind_ == Kind::EndOfFrame))
        return false;
    return (kind_ == Kind::Unscaled ? clock.unscaled : clock.now) + Clock::kTolerance >= due_;
}

Due Wait::Next() const {
    if (startPass_ < 0 || kind_ == Kind::EndOfFrame)
        return {};
    return {due_, kind_ == Kind::Unscaled};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}

Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}

Wait NextFrame() {
    return Seconds(0);
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Once this returns, the coroutine goes to its final suspend, so a routine that threw counts as
// ended.
void Routine::promise_type::unhandled_exception() {
    Console::FaultFromException();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait next) {
    wait = next;
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
    wait = {};
    inner = std::make_unique<Routine>(std::move(routine));
    Pause pause;
    // The inner routine starts at once. If it ends without pausing, `ready` is true and the outer
    // one runs on without suspending.
    pause.ready = !inner->Advance();
    return pause;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

bool Routine::Advance() {
    if (!handle_ || handle_.done())
        return false;
    auto& promise = handle_.promise();
    if (!promise.wait.IsOver() || (promise.inner && promise.inner->Advance()))
        return true;
    promise.inner.reset();
    handle_.resume();
    return !handle_.done();
}

Due Routine::Next() const {
    if (!handle_ || handle_.done())
        return {};
    const auto& promise = handle_.promise();
    return promise.inner ? promise.inner->Next() : promise.wait.Next();
}

} // namespace engine
