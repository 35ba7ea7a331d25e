/*
 * Runs a single tween that sets both the scale and the rotation of an item from its progress.
 */
#include "ui/animation/Attention.h"

engine::Task PunchAndShake(engine::Owner& owner, const engine::Item& item, float shakeDegrees) {
    constexpr float kSwell = 0.2F;
    constexpr int kSwings = 5;
    // The item is captured by value, since the tween goes on after this call has returned.
    return owner.Tween({.duration = 1}, [item, shakeDegrees](float progress) {
        item.SetScale(1 + kSwell * engine::Punch(progress, kSwings));
        item.SetRotation(shakeDegrees * engine::Shake(progress));
    });
}
