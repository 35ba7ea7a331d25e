/*
 * Runs a burst as a list of flying particles, each paired with a QML picture that it moves by hand
 * every frame. Play sets the number still unborn, and Update then ages and moves the living,
 * removes the dead and emits whatever is due by now. Emit draws a particle's random values once,
 * and Move derives its place, turn, scale and opacity from them and its age. Stop, which also runs
 * on disabling and destruction, clears both the living and the unborn.
 */
#include "engine/views/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kGrowSeconds = 0.1F;
/// The share of its life over which a particle fades.
constexpr float kFadeShare = 0.3F;

float Draw(ParticleSystem::Range range) {
    return Random::Range(range.low, range.high);
}

} // namespace

ParticleSystem::ParticleSystem(Settings settings, Item parent)
    : settings_(std::move(settings)), parent_(std::move(parent)) {}

ParticleSystem::~ParticleSystem() {
    Stop();
}

void ParticleSystem::Play() {
    Stop();
    // Without pictures nothing is left to be born, so Emit never has to pick from an empty list.
    unborn_ = settings_.pictures.empty() ? 0 : settings_.count;
    age_ = 0;
}

void ParticleSystem::Stop() {
    for (const Flying& flying : flying_)
        flying.item.Destroy();
    flying_.clear();
    unborn_ = 0;
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    for (const Flying& flying : flying_)
        particles.push_back(flying.particle);
    return particles;
}

void ParticleSystem::Update() {
    if (!IsPlaying())
        return;
    const float seconds = Time::UnscaledDelta();
    for (Flying& flying : flying_) {
        Move(flying, seconds);
        // The handle does not own its picture, so the picture must be destroyed before the entry
        // is erased below.
        if (flying.particle.remainingLifetime <= 0)
            flying.item.Destroy();
    }
    std::erase_if(flying_, [](const Flying& flying) { return flying.particle.remainingLifetime <= 0; });

    age_ += seconds;
    const float unbornShare = age_ < settings_.emitTime ? 1 - age_ / settings_.emitTime : 0;
    // Births follow the clock, not the frame rate: with 12 particles over 1 second, at 0.25
    // seconds the unborn share is 0.75, so the loop runs until 9 are left and 3 have been born.
    for (; static_cast<float>(unborn_) > unbornShare * static_cast<float>(settings_.count); --unborn_)
        Emit();
}

void ParticleSystem::OnDisable() {
    Stop();
}

void ParticleSystem::Emit() {
    const auto picture = static_cast<std::size_t>(Random::Range(0, static_cast<int>(settings_.pictures.size())));
    const float size = Draw(settings_.size);
    const float lifetime = Draw(settings_.lifetime);
    const float heading = Draw(settings_.direction) * std::numbers::pi_v<float> / 180;
    const Vec2 spread = settings_.spread;

    Flying& flying = flying_.emplace_back();
    flying.particle = {lifetime, lifetime};
    flying.free = origin_ + Vec2{Draw({-spread.x, spread.x}), Draw({-spread.y, spread.y})};
    // With y down, up is negative: a heading of 0 gives (0, -1) and one of 90 gives (1, 0), to the
    // right.
    flying.velocity = Vec2{std::sin(heading), -std::cos(heading)} * Draw(settings_.speed);
    flying.spin = Draw(settings_.spin);
    flying.item = parent_.Create("engine/Kit/Picture.qml",
                                 {{"name", settings_.pictures[picture]}, {"width", size}, {"height", size}});
    // A step of no time puts the new picture in its place at scale 0, before it can be seen
    // elsewhere at full size.
    Move(flying, 0);
}

void ParticleSystem::Move(Flying& flying, float seconds) const {
    Particle& particle = flying.particle;
    particle.remainingLifetime -= seconds;
    const float age = particle.startLifetime - particle.remainingLifetime;
    // A finished particle counts as 1, which also avoids dividing by a lifetime of zero.
    const float progress = particle.remainingLifetime > 0 ? age / particle.startLifetime : 1;

    // The floor at 0 keeps a long frame from reversing the flight: a drag of 2 over 0.6 seconds
    // would give a factor of -0.2.
    flying.velocity =
        flying.velocity * std::max(0.0F, 1 - settings_.drag * seconds) + Vec2{0, settings_.gravity * seconds};
    flying.free = flying.free + flying.velocity * seconds;
    flying.angle += flying.spin * seconds;
    // The cube makes the pull start gently: halfway through its life a particle has covered only
    // 0.125 of the way to the target, and at the end all of it.
    particle.position =
        attractor_ ? Lerp(flying.free, attractor_.CanvasRect().Centre(), std::pow(progress, 3.0F)) : flying.free;

    const Rect parent = parent_.CanvasRect();
    flying.item.SetPosition(particle.position - Vec2{parent.x, parent.y} - flying.item.Size() * 0.5F);
    flying.item.SetRotation(flying.angle);
    flying.item.SetScale(std::min(age / kGrowSeconds, 1.0F));
    // Full opacity lasts until 0.7 of the life; at 0.85 it is 0.15 / 0.3, or a half.
    if (settings_.fadeOut)
        flying.item.SetOpacity(std::min((1 - progress) / kFadeShare, 1.0F));
}

} // namespace engine
