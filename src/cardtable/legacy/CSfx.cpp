/*
 * Plays card sounds through the component that woke last. `PlaySound` leaves its request in a
 * single slot that `Update` empties in a later step, while `PlaySoundScopa` goes straight to the
 * channel.
 */
#include "cardtable/legacy/CSfx.h"

#include "foundation/player/CGlobals.h"

#include <utility>

void CSfx::Awake() {
    instance_ = this;
    SoundSettings();
}

void CSfx::Update() {
    if (const auto sound = std::exchange(deferredPlayClip_, std::nullopt))
        soundSource_.Play(GetAudioClip(*sound));
}

void CSfx::PlaySound(AUDIOEFFECTS sound, float volume) {
    if (!instance_)
        return;
    // With sounds off the clip is still queued, but the channel keeps its volume, which
    // `SoundSettings` sets to 0.
    if (CGlobals::SOUNDS_ON)
        instance_->soundSource_.SetVolume(volume);
    instance_->deferredPlayClip_ = sound;
}

void CSfx::PlaySoundScopa(AUDIOEFFECTS sound, float volume) {
    if (!instance_ || !CGlobals::SOUNDS_ON)
        return;
    instance_->soundSource_.SetVolume(volume);
    instance_->soundSource_.Play(GetAudioClip(sound));
}

engine::SoundClip CSfx::GetAudioClip(AUDIOEFFECTS sound) {
    // A negative id becomes a huge number here, so the one bound check rejects it too.
    const auto id = static_cast<size_t>(sound);
    return instance_ && id < instance_->soundEffects_.size() ? instance_->soundEffects_[id] : engine::SoundClip();
}

void CSfx::SoundSettings() {
    if (instance_)
        instance_->soundSource_.SetVolume(CGlobals::SOUNDS_ON ? 1 : 0);
}
