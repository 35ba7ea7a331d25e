/*
 * Measures WAV clips from their headers and plays them through Qt sound effects. A channel notes
 * on the unscaled clock when its clip will end and answers IsPlaying from that alone, never from
 * the Qt object, which is created by the first Play that needs it. One-off sounds live in a shared
 * list of channels, swept whenever another one starts.
 */
#include "engine/io/Sound.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/qt/Strings.h"
#include "engine/system/Program.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <list>

namespace engine {
namespace {

QString ClipPath(std::string_view name) {
    return ToQt((Resources::Folder() / "sounds" / name).string() + ".wav");
}

struct LooseChannels {
    std::list<SoundChannel> channels;
};

} // namespace

// The length is the data size divided by the byte rate: 176444 bytes at 88200 per second give
// 176400 / 88200 = 2 seconds. This takes the samples to start right after 44 header bytes and to
// fill the rest of the file. A missing or shorter file leaves the clip empty.
SoundClip SoundClip::Find(std::string_view name) {
    constexpr int kHeaderSize = 44;
    constexpr int kByteRateOffset = 28;
    QFile file(ClipPath(name));
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(kHeaderSize) : QByteArray();
    const auto bytesPerSecond =
        header.size() == kHeaderSize ? qFromLittleEndian<quint32>(header.data() + kByteRateOffset) : 0;

    SoundClip clip;
    if (bytesPerSecond > 0) {
        clip.name_ = name;
        clip.duration_ = static_cast<float>(file.size() - kHeaderSize) / static_cast<float>(bytesPerSecond);
    }
    return clip;
}

class SoundChannel::Voice : public QSoundEffect {};

SoundChannel::SoundChannel() = default;
SoundChannel::SoundChannel(SoundChannel&&) noexcept = default;
SoundChannel& SoundChannel::operator=(SoundChannel&&) noexcept = default;
SoundChannel::~SoundChannel() = default;

void SoundChannel::PlayOnce(const SoundClip& clip, float volume) {
    auto& channels = Service<LooseChannels>().channels;
    // Destroying a channel destroys its voice, so only those whose time is up may go.
    channels.remove_if([](const SoundChannel& channel) { return !channel.IsPlaying(); });
    // No voice exists yet, so the volume is merely stored here, and Play applies it.
    channels.emplace_back().SetVolume(volume);
    channels.back().Play(clip);
}

void SoundChannel::Play(const SoundClip& clip, bool loop) {
    // Stopping first also resets the end time, so playing an empty clip leaves the channel silent
    // and not playing.
    Stop();
    clip_ = clip;
    if (!clip)
        return;
    // Set before the headless return, so that timing works without sound. A loop never ends by the
    // clock, only by Stop or another Play.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Time::Unscaled() + clip.Duration();
    if (Service<Program>().options.headless)
        return;

    if (!voice_)
        voice_ = std::make_unique<Voice>();
    voice_->setSource(QUrl::fromLocalFile(ClipPath(clip.Name())));
    voice_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    ApplyVolume();
    voice_->play();
}

void SoundChannel::Stop() {
    endsAt_ = 0;
    if (voice_)
        voice_->stop();
}

bool SoundChannel::IsPlaying() const {
    return Time::Unscaled() < endsAt_;
}

void SoundChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    ApplyVolume();
}

// The volume itself is kept, so unmuting restores it.
void SoundChannel::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void SoundChannel::ApplyVolume() {
    if (voice_)
        voice_->setVolume(muted_ ? 0 : volume_);
}

} // namespace engine
