#pragma once

#include "engine/views/ParticleSystem.h"

/// Plays bursts whose particles are pulled to one item. Bursts may overlap: each has a watcher of its own.
class ParticleAttractorHandler : public engine::Component {
public:
    /// An empty item pulls nothing.
    explicit ParticleAttractorHandler(engine::Item attractor) : attractor_(std::move(attractor)) {}

    /// Restarts the particles. `onAttracted` is called as each arrives and `onFinished` exactly once; either may be
    /// empty. An `AudioParticleSystem` beside the particles is told about their lives.
    void PlayEffect(engine::ParticleSystem& newParticle, engine::Action onAttracted, engine::Action onFinished);

private:
    engine::Item attractor_;
};
