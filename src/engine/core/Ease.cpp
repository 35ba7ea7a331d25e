/*
 * Computes animation curves from progress between 0 and 1. The out and in-out forms are mirrored
 * from the in form, so a change to that one reaches them all.
 */
#include "engine/core/Ease.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;

float In(float t, float power) {
    return std::pow(t, power);
}

float Out(float t, float power) {
    return 1 - In(1 - t, power);
}

float InOut(float t, float power) {
    // At t = 0.75 and power 2 this gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5F ? In(2 * t, power) / 2 : 1 - In(2 - 2 * t, power) / 2;
}

float Back(float t) {
    // Negative until t is about 0.63, which makes the pull backwards before the move.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

} // namespace

float Eased(Ease ease, float progress) {
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return In(progress, 2);
    case Ease::OutQuad: return Out(progress, 2);
    case Ease::InOutQuad: return InOut(progress, 2);
    case Ease::OutCubic: return Out(progress, 3);
    case Ease::InOutCubic: return InOut(progress, 3);
    case Ease::OutQuart: return Out(progress, 4);
    case Ease::InOutSine: return (1 - std::cos(kPi * progress)) / 2;
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return 1 - Back(1 - progress);
    }
    return progress;
}

float Punch(float progress, int swings) {
    return std::sin(progress * kPi * static_cast<float>(swings)) * (1 - progress);
}

float Shake(float progress) {
    // Each call advances the shared random generator, so it also shifts later draws of a seeded
    // run.
    return Random::Range(-1.0F, 1.0F) * (1 - progress);
}

} // namespace engine
