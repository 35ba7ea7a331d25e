#pragma once

#include "cardtable/avatar/Character.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/views/Item.h"

#include <map>
#include <memory>

class LipSync;
class UniqueRandom;

/// Decides when a character speaks, picks the sentence and leads the puppet into and out of it. After victory and
/// defeat the sentence is repeated until `StopAllAnimations`.
class LipSyncAdapter : public engine::Component {
public:
    static constexpr int lipSyncCount = 2;
    static constexpr int expressionsCount = 1;

    /// The adapter created last.
    static inline engine::Weak<LipSyncAdapter> Instance;

    static bool IsExpression(int animationCount, int lipSyncs, int expressions);
    static bool IsExpressionLegacy(int animationCount) { return animationCount % 3 == 2; }

    /// `avatar` is the character's Avatar.qml.
    LipSyncAdapter(std::shared_ptr<const Character> character, engine::Item avatar);
    ~LipSyncAdapter() override;

    /// In Italian, true for two reactions out of three; in any other language, never.
    bool ShouldPlaySentence();
    /// Speaks the reaction's next sentence, if it has any.
    void PlayAnimation(Animations reaction, float volume);
    /// A recording that has begun still plays to its end.
    void StopAllAnimations();
    /// From the lead-in of a sentence until the character has settled again.
    bool IsSpeaking() const { return sentence_.IsRunning(); }

    void HideMuteButton();
    void HideMuteGlass();
    /// The everyday face is shown rather than the speaking one.
    bool LegacyHeadVisibility() const;
    void SetLegacyHeadVisibility(bool visible);

    LipSync& Lips() const { return *lipSync_; }

protected:
    void Awake() override;
    void OnEnable() override { animationCount_ = 1; }

private:
    struct AdaptedSentenceData {
        Animations AnimationId;
        const LipSyncSentence* Sentence;
        float Volume;
    };

    const LipSyncSentence* GetRandomSentence(Animations reaction);
    void StartSentence(AdaptedSentenceData data);
    engine::Routine PlaySentenceCR(AdaptedSentenceData data);

    std::shared_ptr<const Character> character_;
    engine::Item avatar_;
    engine::Item puppet_;
    engine::Weak<LipSync> lipSync_;
    std::map<Animations, std::unique_ptr<UniqueRandom>> sentenceOrders_;
    int animationCount_ = 1;
    engine::Task sentence_;
    engine::Task postGame_;
};
