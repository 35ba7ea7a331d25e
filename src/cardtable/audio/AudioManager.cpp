/*
 * Keeps a library of sounds by name and plays them on two pools of channels, one for effects and
 * one for loops, so that long loops cannot use up the channels of the effects. The static calls go
 * to the registered manager and do nothing without one. A request is looked up, waits for its
 * delay if it has one, and then takes the first idle channel of its pool. Stopping and counting
 * choose the pool in the same way and recognise a sound by its clip.
 */
#include "cardtable/audio/AudioManager.h"

#include "engine/io/Resources.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kDelayedSound = "DelayedAudio";

bool HasClip(const Audio& audio) {
    if (!audio.Clip)
        CLog::Log("AudioManager", fmt::format("Audio '{}' contains an empty clip.", audio.Name));
    return static_cast<bool>(audio.Clip);
}

} // namespace

std::vector<Audio> AudioManager::BuiltInSounds() {
    std::vector<Audio> sounds;
    for (const std::filesystem::path file : engine::Resources::List("sounds")) {
        const std::string name = file.stem().string();
        // The stem serves both as the library name and as the name of the clip: "CoinsLoop.wav"
        // becomes the repeating sound "CoinsLoop". Other file types are skipped.
        if (file.extension() == ".wav")
            sounds.push_back({name, EAudioType::Sfx, engine::SoundClip::Find(name), name.ends_with("Loop")});
    }
    return sounds;
}

void AudioManager::Play(std::string_view name, float delay) {
    if (instance_)
        instance_->PlayAudio(name, delay);
}

void AudioManager::Stop(std::string_view name) {
    if (instance_)
        instance_->StopAudio(name);
}

AudioManager::AudioManager(const std::vector<Audio>& audioList)
    : channelSfx_(kEffectChannels), channelSfxLoop_(kLoopChannels) {
    for (const Audio& audio : audioList) {
        // The first entry with a name wins; a later one is logged and left out.
        if (!audioLibrary_.emplace(audio.Name, audio).second)
            CLog::Log("AudioManager", fmt::format("Duplicated audio with name '{}'", audio.Name));
    }
}

void AudioManager::Awake() {
    if (instance_)
        CLog::Log("AudioManager", "Multiple instance of AudioManager in scene.");
    else
        instance_ = this;
}

void AudioManager::OnEnable() {
    EventSystem::Subscribe(this);
}

void AudioManager::OnDisable() {
    EventSystem::Unsubscribe(this);
    BlockAllDelayedAudios();
}

const Audio* AudioManager::Find(std::string_view name) const {
    const auto found = audioLibrary_.find(name);
    return found == audioLibrary_.end() ? nullptr : &found->second;
}

const Audio* AudioManager::FindEffect(std::string_view name) const {
    const Audio* audio = Find(name);
    if (!audio)
        CLog::Log("AudioManager", fmt::format("Audio '{}' not found in audio library.", name));
    // Null covers both an unknown name and a music entry, but only the unknown name is logged.
    return audio && audio->type == EAudioType::Sfx ? audio : nullptr;
}

EAudioPlayResult AudioManager::PlayAudio(std::string_view name, float delay) {
    const Audio* audio = FindEffect(name);
    // The result does not tell whether a sound was found: a name without an effect gives Ok here,
    // or Delayed when there is a delay.
    if (delay <= 0)
        return audio ? PlayNow(*audio) : EAudioPlayResult::Ok;
    // The captured pointer stays valid during the wait, because the library is filled only in the
    // constructor and a map does not move its entries. All waiting sounds share one call name,
    // which lets BlockAllDelayedAudios drop them together.
    if (audio)
        Invoke(kDelayedSound, delay, [this, audio] { PlayNow(*audio); });
    return EAudioPlayResult::Delayed;
}

EAudioPlayResult AudioManager::PlayNow(const Audio& audio) {
    if (!HasClip(audio))
        return EAudioPlayResult::Invalid;
    auto& pool = audio.Loop ? channelSfxLoop_ : channelSfx_;
    const auto idle = std::find_if(pool.begin(), pool.end(), [](const auto& channel) { return !channel.IsPlaying(); });
    // With every channel of the pool busy the sound is dropped, yet the result is still Ok. This
    // happens to a thirteenth effect or a fourth loop.
    if (idle != pool.end())
        idle->Play(audio.Clip, audio.Loop);
    return EAudioPlayResult::Ok;
}

EAudioPlayResult AudioManager::StopAudio(std::string_view name) {
    const Audio* audio = FindEffect(name);
    if (!audio)
        return EAudioPlayResult::Ok;
    if (!HasClip(*audio))
        return EAudioPlayResult::Invalid;
    // Stops each channel that holds the clip, so one call silences a sound that was started
    // several times. A sound still waiting for its delay is not cancelled and will start later.
    for (engine::SoundChannel& channel : audio->Loop ? channelSfxLoop_ : channelSfx_) {
        if (channel.Clip() == audio->Clip)
            channel.Stop();
    }
    return EAudioPlayResult::Ok;
}

void AudioManager::BlockAllDelayedAudios() {
    CancelInvoke(kDelayedSound);
}

float AudioManager::GetDuration(std::string_view name) const {
    // Uses Find rather than FindEffect, so music entries have a duration too and an unknown name
    // is not logged.
    const Audio* audio = Find(name);
    return audio ? audio->Clip.Duration() : 0;
}

int AudioManager::CountPlaying(std::string_view name) const {
    const Audio* audio = Find(name);
    if (!audio)
        return 0;
    const auto& pool = audio->Loop ? channelSfxLoop_ : channelSfx_;
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [audio](const engine::SoundChannel& channel) {
        return channel.IsPlaying() && channel.Clip() == audio->Clip;
    }));
}

void AudioManager::OnSetVolume(float volume) {
    for (auto* pool : {&channelSfx_, &channelSfxLoop_}) {
        // Idle channels are set as well, since PlayNow sets no volume of its own.
        for (engine::SoundChannel& channel : *pool)
            channel.SetVolume(volume);
    }
    CGlobals::SOUNDS_ON = volume > 0;
}
