/*
 * Runs an action inside a routine that the given component owns; the action is moved into the
 * routine, so it stays alive through the wait.
 */
#include "foundation/scene/DelayedCalls.h"

#include "engine/core/Routine.h"

namespace {

engine::Routine DelayCall(engine::Action action, float delay) {
    co_await engine::Seconds(delay);
    action();
}

// The closing `co_return` makes this a coroutine although it never waits.
engine::Routine CallAtOnce(engine::Action action) {
    action();
    co_return;
}

} // namespace

engine::Task Utils::CallDelayCoroutine(engine::Component& launcher, engine::Action action, float delay) {
    return launcher.StartRoutine(DelayCall(std::move(action), delay));
}

engine::Task ExtensionMethods::Invoke(engine::Component& component, engine::Action method, float delay) {
    return component.StartRoutine(delay > 0 ? DelayCall(std::move(method), delay) : CallAtOnce(std::move(method)));
}
