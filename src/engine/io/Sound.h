#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A built-in sound; the default one is empty.
class SoundClip {
public:
    /// By its path under sounds/ without ".wav"; empty when there is none.
    static SoundClip Find(std::string_view name);

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const SoundClip&) const = default;

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }

private:
    std::string name_;
    float duration_ = 0;
};

/// Plays one clip at a time. Whether it is playing follows the unscaled clock, so it is the same with no sound device.
class SoundChannel {
public:
    SoundChannel();
    SoundChannel(SoundChannel&&) noexcept;
    SoundChannel& operator=(SoundChannel&&) noexcept;
    ~SoundChannel();

    /// Plays a clip to its end, outside any channel.
    static void PlayOnce(const SoundClip& clip, float volume = 1);

    void Play(const SoundClip& clip, bool loop = false);
    void Stop();
    bool IsPlaying() const;
    /// The clip played last.
    const SoundClip& Clip() const { return clip_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

private:
    class Voice;

    void ApplyVolume();

    std::unique_ptr<Voice> voice_;
    SoundClip clip_;
    double endsAt_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};

} // namespace engine
