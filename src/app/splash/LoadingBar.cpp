/*
 * Moves a target in equal steps and lets one routine at a time ease the shown value towards it,
 * since each new step stops the routine before it.
 */
#include "app/splash/LoadingBar.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <cmath>

namespace {

constexpr float kFillSeconds = 0.5F;
constexpr float kFullSeconds = 0.5F;
constexpr int kStepsAfterViews = 3;

} // namespace

void LoadingBar::ExpectViews(int count) {
    fillStep_ = 1.0F / static_cast<float>(count + kStepsAfterViews);
}

void LoadingBar::Step() {
    StopAllRoutines();
    // The remainder keeps the target below 1, so only `Finish` asks for a full bar.
    fillTarget_ = std::fmod(fillTarget_ + fillStep_, 1.0F);
    StartRoutine(Fill({}));
}

void LoadingBar::Finish(engine::Action onFull) {
    StopAllRoutines();
    fillTarget_ = 1;
    StartRoutine(Fill(std::move(onFull)));
}

engine::Routine LoadingBar::Fill(engine::Action onFull) {
    // A step that is replaced within two frames must still move the bar, so the first frame counts.
    for (float elapsed = engine::Time::Delta(); elapsed <= kFillSeconds; elapsed += engine::Time::Delta()) {
        // Covers a growing share of the remaining gap: halfway through the time, half of it.
        value_ += elapsed / kFillSeconds * (fillTarget_ - value_);
        bar_.Set("value", value_);
        co_await engine::NextFrame();
    }
    if (!onFull)
        co_return;
    co_await engine::Seconds(kFullSeconds);
    onFull();
}
