#pragma once

#include "engine/core/Signal.h"
#include "engine/views/ParticleSystem.h"

/// Watches one burst and reports each birth, each death and the end.
class ParticleLifetimeEvents : public engine::Component {
public:
    /// Starts watching a burst that is playing; null stops.
    void SetParticleSystem(engine::ParticleSystem* particleSystem);

    engine::Signal<const engine::ParticleSystem::Particle&> ParticleWasBorn;
    engine::Action onParticleDied;
    /// Called once a burst, just before the last death is reported; also when it emits nothing or is cut short.
    engine::Action onFinished;

protected:
    void LateUpdate() override;

private:
    void CountDeaths();
    void CountBirths();
    void FinishIfOver();

    engine::Weak<engine::ParticleSystem> particleSystem_;
    std::vector<float> aliveParticlesRemainingTime_;
    bool watching_ = false;
};
