#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Gives sounds to a burst of particles. Whoever watches the particles reports their lives to it.
class AudioParticleSystem : public engine::Component {
public:
    /// Sound names; an empty one is silent.
    struct Sounds {
        std::string particleBornAudio;
        std::string attractedAudio;
        std::string finishedAudio;
    };

    /// With `autoPlay` it sounds whenever it is enabled.
    AudioParticleSystem(Sounds sounds, bool autoPlay) : sounds_(std::move(sounds)), autoPlay_(autoPlay) {}

    void Play() { listening_ = true; }
    void Stop() { listening_ = false; }

    void OnParticleBorn() const { Sound(sounds_.particleBornAudio); }
    void OnParticleDied() const { Sound(sounds_.attractedAudio); }
    void OnFinished() const { Sound(sounds_.finishedAudio); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sound(const std::string& name) const;

    Sounds sounds_;
    bool autoPlay_;
    bool listening_ = false;
};
