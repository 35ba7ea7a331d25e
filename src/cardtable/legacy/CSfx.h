#pragma once

#include "cardtable/audio/CardSound.h"
#include "engine/io/Sound.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

/// Plays card sounds by id on one channel. The static operations do nothing while there is no such component.
class CSfx : public engine::Component {
public:
    using AUDIOEFFECTS = ::AUDIOEFFECTS;

    /// `soundEffects` holds the clips by id.
    explicit CSfx(std::vector<engine::SoundClip> soundEffects) : soundEffects_(std::move(soundEffects)) {}

    /// Plays in the next frame; a second request before then replaces the first.
    static void PlaySound(AUDIOEFFECTS sound, float volume);
    /// Plays at once, when sounds are on.
    static void PlaySoundScopa(AUDIOEFFECTS sound, float volume);
    /// Empty for an id without a clip.
    static engine::SoundClip GetAudioClip(AUDIOEFFECTS sound);
    /// Makes the channel's volume follow the sound switch.
    static void SoundSettings();

    const engine::SoundChannel& SoundSource() const { return soundSource_; }

protected:
    void Awake() override;
    void Update() override;

private:
    static inline engine::Weak<CSfx> instance_;

    std::vector<engine::SoundClip> soundEffects_;
    engine::SoundChannel soundSource_;
    std::optional<AUDIOEFFECTS> deferredPlayClip_;
};
