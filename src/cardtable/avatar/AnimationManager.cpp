/*
 * Turns the reactions of a match into properties of the avatar's puppet, together with a sound or
 * a spoken sentence. The factories load the character and give it a holder object; Awake then adds
 * the speech and mute components, which the later calls depend on. DoAnimation either hands the
 * reaction to the speech adapter or makes a gesture with a sound on this component's own channel.
 * The return to idling is a single pending call, which a newer reaction cancels or replaces.
 */
#include "cardtable/avatar/AnimationManager.h"

#include "cardtable/avatar/LipSync.h"
#include "cardtable/avatar/LipSyncAdapter.h"
#include "cardtable/avatar/MuteCharacter.h"
#include "cardtable/cards/CCard.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/WorldWidget.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kAvatarFile = "cardtable/avatar/Avatar.qml";
constexpr const char* kIdleCall = "DisableAnimation";
/// Beneath the cards and the turn banner, so that its speech bubble hides neither.
constexpr int kAvatarOrder = CCard::kBaseOrder - 10;
constexpr float kNamedGestureTime = 3;
/// The gestures repeat to a beat, so any whole number of these ends cleanly.
constexpr float kGestureLength = 0.7F;
constexpr float kGestureLeadIn = 0.03F;

engine::SceneObject& CreateHolder(engine::SceneObject& parent, const Character& character) {
    return parent.CreateChild("avatar_" + character.tableKey);
}

} // namespace

AnimationManager* AnimationManager::CreateOnTable(engine::SceneObject& container, std::string_view tableKey) {
    const auto character = Character::Load(tableKey);
    // Tested before the holder is created, so a table without a character leaves no empty object
    // in the scene.
    if (!character)
        return nullptr;
    engine::SceneObject& holder = CreateHolder(container, *character);
    const auto& widget = holder.Add<engine::WorldWidget>(kAvatarFile, kAvatarOrder);
    return &holder.Add<AnimationManager>(character, widget.Root());
}

AnimationManager* AnimationManager::CreateInView(engine::SceneObject& owner, const engine::Item& place,
                                                 std::string_view tableKey) {
    const auto character = Character::Load(tableKey);
    if (!character)
        return nullptr;
    // The "inView" property also tells the destructor that the avatar is this component's to
    // destroy.
    return &CreateHolder(owner, *character)
                .Add<AnimationManager>(character, place.Create(kAvatarFile, {{"inView", true}}));
}

AnimationManager::AnimationManager(std::shared_ptr<const Character> character, engine::Item avatar)
    : character_(std::move(character)), avatar_(std::move(avatar)), puppet_(avatar_.Find("puppet")) {
    puppet_.Set("character", character_->tableKey);
}

AnimationManager::~AnimationManager() {
    // On the table, the widget owns the item.
    if (avatar_.Get("inView").AsBool())
        avatar_.Destroy();
}

void AnimationManager::Awake() {
    // Must come first, because SetMuted reaches the voice through speech_.
    speech_ = Object().Add<LipSyncAdapter>(character_, avatar_);
    Object().Add<MuteCharacter>(avatar_).muteChanged.Connect(*this, [this](bool muted) { SetMuted(muted); });
    SetMuted(MuteCharacter::IsMutedByPlayer());
    SetBackground(EAMBackgrounds::Default);
}

void AnimationManager::DoAnimation(Animations reaction, bool soundOn, float duration, float volume, bool forcePlay,
                                   bool forceSoundOn, int variant) {
    if (forceSoundOn) {
        // Opens both the gesture channel and the voice, even when the player has muted the
        // character. Without the override, the player's choice beats whatever sound and volume the
        // caller asked for.
        SetMuted(false);
    } else if (MuteCharacter::IsMutedByPlayer()) {
        soundOn = false;
        volume = 0;
    }
    if (EndsTheMatch(reaction)) {
        speech_->HideMuteButton();
        speech_->HideMuteGlass();
    }
    // IdleAfter cancels the pending call too, but a gesture that ends the match never gets there.
    // An idle call left from an earlier reaction would then replace the victory or defeat pose.
    CancelInvoke(kIdleCall);
    if (forcePlay || speech_->ShouldPlaySentence()) {
        channel_.Stop();
        speech_->PlayAnimation(reaction, soundOn ? 1 : 0);
        // While a sentence is being spoken no idle call is set here, so that `duration` cannot cut
        // it off.
        if (!speech_->IsSpeaking())
            IdleAfter(duration);
        return;
    }

    correctionVolume_ = volume;
    // A forced sound has already unmuted the channel above, and `soundOn` must not mute it again.
    if (!forceSoundOn)
        channel_.SetMuted(!soundOn);
    Gesture(ReactionName(reaction), variant < 0 ? DrawVariant(reaction) : variant);
    if (const std::string& sound = character_->Of(reaction).sound; !sound.empty() && !speech_->IsSpeaking())
        PlaySound(sound);
    if (!EndsTheMatch(reaction))
        IdleAfter(duration);
}

void AnimationManager::DoAnimation(int reactionId) {
    DoAnimation(static_cast<Animations>(reactionId), true, 0, 1, true);
}

void AnimationManager::DoAnimation(std::string_view reactionName) {
    const auto named = std::find(kReactionNames.begin(), kReactionNames.end(), reactionName);
    // The position of a name in kReactionNames is taken as the enum value, so both must keep the
    // same order. An unknown name becomes Idle.
    const auto reaction =
        named == kReactionNames.end() ? Animations::Idle : static_cast<Animations>(named - kReactionNames.begin());
    Gesture(ReactionName(reaction), DrawVariant(reaction));
    IdleAfter(kNamedGestureTime);
}

void AnimationManager::DeferredDisableAnimation(float delay, Animations reaction, float duration) {
    // A duration of 3 s gives 2.97 / 0.7 = 4.24, rounded to 4 gestures, so idling starts 2.8 s
    // after the delay. One of 0.3 s rounds to no gesture and idles as soon as the delay is over.
    if (!EndsTheMatch(reaction))
        IdleAfter(delay + std::nearbyint((duration - kGestureLeadIn) / kGestureLength) * kGestureLength);
}

void AnimationManager::Gesture(std::string_view name, int variant) {
    // Set before the reaction, so that the right variant is already in place when the reaction
    // changes.
    puppet_.Set("variant", variant);
    puppet_.Set("reaction", name);
}

int AnimationManager::DrawVariant(Animations reaction) {
    // The generator is made at the first draw, with the bounds 0 and 2 for three variants. Later
    // draws must use the same one, since it remembers which variants the current cycle has used.
    return variants_.try_emplace(reaction, 0, character_->Of(reaction).variants - 1).first->second.GetRandomNumber();
}

void AnimationManager::IdleAfter(float seconds) {
    CancelInvoke(kIdleCall);
    Invoke(kIdleCall, seconds, [this] {
        // Idling has a variant property of its own, so the one set by the last gesture is left
        // alone.
        puppet_.Set("idleVariant", DrawVariant(Animations::Idle));
        puppet_.Set("reaction", ReactionName(Animations::Idle));
    });
}

void AnimationManager::SetBackground(EAMBackgrounds background) {
    puppet_.Set("backgroundGroup", background == EAMBackgrounds::Endgame ? 1 : 0);
}

void AnimationManager::PlaySound(std::string_view name) {
    if (!GlobalsManager::Settings().SettingsData.sfxEnabled) {
        CLog::Log("Game", fmt::format("Unable to play audio file '{}', SFX are disabled in the game settings!", name));
        return;
    }
    const auto sound = character_->sounds.find(name);
    if (sound == character_->sounds.end() || channel_.IsPlaying())
        return;
    // The volume given with the last gesture scales the base level: 0.5 makes 0.15. A direct call
    // uses that same factor, which is 1 until a gesture sets it.
    channel_.SetVolume(correctionVolume_ * VOLUME);
    channel_.Play(sound->second);
}

void AnimationManager::StopSound() {
    channel_.Stop();
    channel_.SetMuted(false);
}

void AnimationManager::StopAnimation() {
    puppet_.Set("playing", false);
}

void AnimationManager::SetAnimationIndex(float index) {
    // Changes the variant of whatever reaction is showing. The fraction is cut off, so 2.9 selects
    // 2.
    puppet_.Set("variant", static_cast<int>(index));
}

void AnimationManager::SetMuted(bool muted) {
    // Gesture sounds and speech run on separate channels, so both have to follow the mute state.
    channel_.SetMuted(muted);
    speech_->Lips().Voice().SetMuted(muted);
}

bool AnimationManager::IsAudible() const {
    const auto audible = [](const engine::SoundChannel& channel) {
        return channel.IsPlaying() && !channel.IsMuted() && channel.Volume() > 0;
    };
    return audible(channel_) || audible(speech_->Lips().Voice());
}
