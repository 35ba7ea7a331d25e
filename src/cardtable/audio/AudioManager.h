#pragma once

#include "engine/io/Sound.h"
#include "engine/scene/Component.h"
#include "foundation/events/SettingsEvents.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class EAudioType { Sfx, Music };
enum class EAudioPlayResult { Ok, Busy, Invalid, Delayed };

/// A sound as callers name it.
struct Audio {
    std::string Name;
    EAudioType type = EAudioType::Sfx; ///< Music is accepted but never played.
    engine::SoundClip Clip;
    bool Loop = false;
};

/// Plays the app's short sounds by name on a fixed pool of channels. A sound that finds no idle channel is dropped.
class AudioManager : public engine::Component, public IAudioManagerPropertyChange {
public:
    static constexpr int kEffectChannels = 12;
    static constexpr int kLoopChannels = 3;

    /// Every sound installed with the app. Those whose names end in "Loop" repeat until they are stopped.
    static std::vector<Audio> BuiltInSounds();

    /// The first manager created; null once it is gone.
    static AudioManager* Instance() { return instance_.Get(); }
    /// `PlayAudio` and `StopAudio` on that manager, if there is one.
    static void Play(std::string_view name, float delay = 0);
    static void Stop(std::string_view name);

    explicit AudioManager(const std::vector<Audio>& audioList = BuiltInSounds());

    /// The delay is in seconds of game time.
    EAudioPlayResult PlayAudio(std::string_view name, float delay = 0);
    EAudioPlayResult StopAudio(std::string_view name);
    /// Drops every sound that is still waiting for its delay.
    void BlockAllDelayedAudios();
    /// In seconds; 0 for an unknown name.
    float GetDuration(std::string_view name) const;
    /// On how many channels the sound is playing.
    int CountPlaying(std::string_view name) const;

    void OnSetVolume(float volume) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Audio* Find(std::string_view name) const;
    const Audio* FindEffect(std::string_view name) const;
    EAudioPlayResult PlayNow(const Audio& audio);

    static inline engine::Weak<AudioManager> instance_;

    std::map<std::string, Audio, std::less<>> audioLibrary_;
    std::vector<engine::SoundChannel> channelSfx_;
    std::vector<engine::SoundChannel> channelSfxLoop_;
};
