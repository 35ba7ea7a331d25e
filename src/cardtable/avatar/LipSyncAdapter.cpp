/*
 * Runs a character's spoken reactions as one timed routine that sets properties on the puppet's
 * view. ShouldPlaySentence and PlayAnimation advance the same animationCount_, which sets the
 * rhythm of speech. PlayAnimation picks a sentence, and StartSentence stops the routine under way
 * before it starts the next. Awake has to come first, because the routine speaks through the
 * LipSync made there. Sentences are passed as pointers into character_, which the shared pointer
 * keeps alive across the waits.
 */
#include "cardtable/avatar/LipSyncAdapter.h"

#include "cardtable/avatar/LipSync.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/UniqueRandom.h"

namespace {

constexpr float kTransitionTime = 0.33F;
constexpr float kExitTime = 0.1F;
constexpr float kPostGamePause = 5;
constexpr int kEverydayIdles = 5;
constexpr int kPostWinIdle = 5;
constexpr int kPostLoseIdle = 6;

int IdleAfterSentence(Animations reaction) {
    if (!EndsTheMatch(reaction))
        return engine::Random::Range(0, kEverydayIdles);
    return reaction == Animations::Victory ? kPostWinIdle : kPostLoseIdle;
}

} // namespace

bool LipSyncAdapter::IsExpression(int animationCount, int lipSyncs, int expressions) {
    // Keeps the remainder below from dividing by zero. A negative count gives a negative remainder
    // in C++, which the lower bound then turns away.
    if (lipSyncs + expressions <= 0)
        return false;
    const int place = animationCount % (lipSyncs + expressions);
    return place >= 0 && place < lipSyncs;
}

LipSyncAdapter::LipSyncAdapter(std::shared_ptr<const Character> character, engine::Item avatar)
    : character_(std::move(character)), avatar_(std::move(avatar)), puppet_(avatar_.Find("puppet")) {}

// Defined here, where UniqueRandom is a complete type: the header only declares it, and the map's
// unique_ptrs must be able to delete it.
LipSyncAdapter::~LipSyncAdapter() = default;

void LipSyncAdapter::Awake() {
    lipSync_ = Object().Add<LipSync>(puppet_);
    lipSync_->SetVocabulary(character_->vocabulary);
    SetLegacyHeadVisibility(true);
    Instance = this;
}

bool LipSyncAdapter::ShouldPlaySentence() {
    if (GlobalsManager::Settings().SettingsData.language != "Italian")
        return false;
    // From the starting count of 1 the remainders by 3 run 1, 2, 0: two yeses, then a no. A yes
    // leaves the count for PlayAnimation to advance; a no must advance it here, or every later
    // answer would be no as well.
    if (animationCount_ % (lipSyncCount + expressionsCount) >= expressionsCount)
        return true;
    ++animationCount_;
    return false;
}

void LipSyncAdapter::PlayAnimation(Animations reaction, float volume) {
    if (const LipSyncSentence* sentence = GetRandomSentence(reaction))
        StartSentence({reaction, sentence, volume});
    ++animationCount_;
}

void LipSyncAdapter::StopAllAnimations() {
    sentence_.Stop();
    postGame_.Stop();
    puppet_.Set("caption", "");
}

void LipSyncAdapter::HideMuteButton() {
    avatar_.Set("hasMuteButton", false);
}

void LipSyncAdapter::HideMuteGlass() {
    avatar_.Set("hasGlass", false);
}

bool LipSyncAdapter::LegacyHeadVisibility() const {
    return !puppet_.Get("speaking").AsBool();
}

void LipSyncAdapter::SetLegacyHeadVisibility(bool visible) {
    puppet_.Set("speaking", !visible);
}

const LipSyncSentence* LipSyncAdapter::GetRandomSentence(Animations reaction) {
    const std::vector<LipSyncSentence>& sentences = character_->Of(reaction).sentences;
    if (sentences.empty())
        return nullptr;
    std::unique_ptr<UniqueRandom>& order = sentenceOrders_[reaction];
    if (!order)
        order = std::make_unique<UniqueRandom>(static_cast<int>(sentences.size()));
    return &sentences.at(order->Get());
}

void LipSyncAdapter::StartSentence(AdaptedSentenceData data) {
    sentence_.Stop();
    sentence_ = StartRoutine(PlaySentenceCR(data));
}

engine::Routine LipSyncAdapter::PlaySentenceCR(AdaptedSentenceData data) {
    CLog::Log("Game", "LipSyncAdapter.PlaySentenceCR(...) is playing the sentence '" + data.Sentence->name + "'");
    const std::string_view gesture = ReactionName(data.AnimationId);
    puppet_.Set("reaction", gesture);
    co_await engine::Seconds(kTransitionTime);

    // Has to precede the reading of CurrentSentenceLength, which belongs to the last sentence
    // played. With a recording of 2 s the speaking face shows from 0.33 s to 2.43 s, and the
    // caption goes at 2.76 s.
    lipSync_->PlaySentence(*data.Sentence, kExitTime, data.Volume);
    SetLegacyHeadVisibility(false);
    puppet_.Set("caption", data.Sentence->text);
    co_await engine::Seconds(lipSync_->CurrentSentenceLength());

    // A gesture that began meanwhile is left to end by itself.
    if (puppet_.Get("reaction").AsText() == gesture) {
        puppet_.Set("idleVariant", IdleAfterSentence(data.AnimationId));
        puppet_.Set("reaction", ReactionName(Animations::Idle));
    }
    co_await engine::Seconds(kExitTime);

    SetLegacyHeadVisibility(true);
    co_await engine::Seconds(kTransitionTime);

    puppet_.Set("caption", "");
    if (EndsTheMatch(data.AnimationId)) {
        // Replaces a repeat that is still pending, so that postGame_ holds one at a time.
        postGame_.Stop();
        postGame_ = Invoke(kPostGamePause, [this, data] { StartSentence(data); });
    }
}
