#pragma once

#include "cardtable/avatar/Character.h"
#include "cardtable/avatar/RandomGenerator.h"
#include "cardtable/match/Reactions.h"
#include "engine/io/Sound.h"
#include "engine/scene/Component.h"
#include "engine/views/Item.h"

#include <map>
#include <memory>
#include <string_view>

class LipSyncAdapter;

enum class EAMBackgrounds { Default, Endgame };

/// The opponent's character at a premium table. It answers what happens in the match with a gesture and a sound or,
/// in Italian, with a spoken sentence, and then goes back to idling.
class AnimationManager : public engine::Component {
public:
    /// The size of the figure's square on the table, in world units at scale 1.
    static constexpr float kSizeOnTable = 2;
    static constexpr float VOLUME = 0.3F;

    /// Seats the character of a table ("premium1") at `container`. Null when that table has none.
    static AnimationManager* CreateOnTable(engine::SceneObject& container, std::string_view tableKey);
    /// The same for a view: the character fills `place`, and lives as a child of `owner`.
    static AnimationManager* CreateInView(engine::SceneObject& owner, const engine::Item& place,
                                          std::string_view tableKey);

    /// `avatar` is an Avatar.qml, which goes with this component.
    AnimationManager(std::shared_ptr<const Character> character, engine::Item avatar);
    ~AnimationManager() override;

    /// Plays a reaction and, but for victory and defeat, idles again after `duration` seconds. `forcePlay` makes it
    /// speak in any language; `forceSoundOn` overrides the mute button. A negative `variant` draws one.
    void DoAnimation(Animations reaction, bool soundOn, float duration, float volume, bool forcePlay = false,
                     bool forceSoundOn = false, int variant = -1);
    /// Speaks a sentence of that reaction.
    void DoAnimation(int reactionId);
    /// Makes the gesture with that name for 3 s.
    void DoAnimation(std::string_view reactionName);

    void SetBackground(EAMBackgrounds background);
    /// One of the character's own sounds, unless another is still playing.
    void PlaySound(std::string_view name);
    void StopSound();
    void StopAnimation();
    void SetAnimationIndex(float index);
    /// After `delay`, idles again once the whole number of gestures nearest to `duration` has been played.
    void DeferredDisableAnimation(float delay, Animations reaction, float duration);

    LipSyncAdapter& Speech() const { return *speech_; }
    const engine::Item& Puppet() const { return puppet_; }
    /// Whether its voice or its sounds can be heard right now.
    bool IsAudible() const;

protected:
    void Awake() override;

private:
    void Gesture(std::string_view name, int variant);
    int DrawVariant(Animations reaction);
    void IdleAfter(float seconds);
    void SetMuted(bool muted);

    std::shared_ptr<const Character> character_;
    engine::Item avatar_;
    engine::Item puppet_;
    engine::Weak<LipSyncAdapter> speech_;
    engine::SoundChannel channel_;
    float correctionVolume_ = 1;
    /// By reaction, the variants not yet played in the current cycle.
    std::map<Animations, Characters::RandomGenerator> variants_;
};
