/*
 * Passes particle reports on as sounds while it is listening; enabling and disabling switch that
 * only with auto-play.
 */
#include "cardtable/audio/AudioParticleSystem.h"

#include "cardtable/audio/AudioManager.h"

void AudioParticleSystem::OnEnable() {
    if (autoPlay_)
        Play();
}

void AudioParticleSystem::OnDisable() {
    if (autoPlay_)
        Stop();
}

void AudioParticleSystem::Sound(const std::string& name) const {
    if (listening_ && !name.empty())
        AudioManager::Play(name);
}
