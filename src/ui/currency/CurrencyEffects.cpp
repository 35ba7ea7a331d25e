/*
 * Defines the built-in bursts as two recipes, each used with a coin and a gem picture.
 */
#include "ui/currency/CurrencyEffects.h"

namespace {

engine::ParticleSystem::Settings FlyIn(std::string picture) {
    engine::ParticleSystem::Settings burst;
    burst.pictures = {std::move(picture)};
    burst.count = 16;
    burst.emitTime = 0.4F;
    burst.lifetime = {0.9F, 1.1F};
    burst.size = {28, 40};
    burst.speed = {160, 380};
    burst.spin = {-180, 180};
    burst.spread = {12, 12};
    burst.drag = 3;
    return burst;
}

// Starts from `FlyIn` and keeps its timing, spin and spread. No item pulls these particles, so
// gravity moves them, without drag, and they fade out instead of arriving.
engine::ParticleSystem::Settings FallOut(std::string picture) {
    engine::ParticleSystem::Settings burst = FlyIn(std::move(picture));
    burst.count = 10;
    burst.size = {22, 30};
    burst.speed = {60, 180};
    burst.direction = {110, 250};
    burst.gravity = 420;
    burst.drag = 0;
    burst.fadeOut = true;
    return burst;
}

} // namespace

CurrencyEffects CurrencyEffects::BuiltIn() {
    // The order must follow the fields of `CurrencyEffects`: up for coins and gems, then down. All
    // four share a type, so the compiler would not notice a swap.
    return {FlyIn("icons/coin"), FlyIn("icons/gem"), FallOut("icons/coin"), FallOut("icons/gem")};
}
