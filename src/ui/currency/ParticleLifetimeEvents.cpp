/*
 * Derives birth, death and end events by looking at the particles once a frame. Each birth adds a
 * countdown to `aliveParticlesRemainingTime_`, and deaths are read from these countdowns, so they
 * are still reported if the particle system disappears. `LateUpdate` counts deaths before births,
 * so a new countdown does not lose time in the frame that adds it.
 */
#include "ui/currency/ParticleLifetimeEvents.h"

#include "engine/core/Time.h"

void ParticleLifetimeEvents::SetParticleSystem(engine::ParticleSystem* particleSystem) {
    particleSystem_ = particleSystem;
    watching_ = particleSystem != nullptr;
}

void ParticleLifetimeEvents::LateUpdate() {
    CountDeaths();
    CountBirths();
    FinishIfOver();
}

void ParticleLifetimeEvents::CountDeaths() {
    for (float& remaining : aliveParticlesRemainingTime_)
        remaining -= engine::Time::UnscaledDelta();
    auto deaths = std::erase_if(aliveParticlesRemainingTime_, [](float remaining) { return remaining <= 0; });
    for (; deaths > 0; --deaths) {
        // The list is already empty of the dead here, so the end can be reported before the last
        // death. With three deaths in a frame, two are reported, then the end if the burst is
        // over, then the third.
        if (deaths == 1)
            FinishIfOver();
        if (const engine::Action died = onParticleDied)
            engine::Shielded(died);
    }
}

void ParticleLifetimeEvents::CountBirths() {
    if (!particleSystem_)
        return;
    for (const auto& particle : particleSystem_->Particles()) {
        // Only a particle that has not aged yet is new: 1.0 left of 1.0 counts, 0.98 left of 1.0
        // was seen before.
        if (particle.remainingLifetime < particle.startLifetime)
            continue;
        aliveParticlesRemainingTime_.push_back(particle.remainingLifetime);
        ParticleWasBorn.Emit(particle);
    }
}

void ParticleLifetimeEvents::FinishIfOver() {
    if (!watching_ || !aliveParticlesRemainingTime_.empty() || (particleSystem_ && particleSystem_->IsPlaying()))
        return;
    // Cleared before the call, so the end is reported once although this runs several times a
    // frame.
    watching_ = false;
    // Calls a copy, so the callback may replace or clear `onFinished` while it runs.
    if (const engine::Action finished = onFinished)
        engine::Shielded(finished);
}
