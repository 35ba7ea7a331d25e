/*
 * Looks up an exclamation for a game action, triggers its animation on the root item and plays its
 * sound. PlayAnim does this in turn and drops out with a log line when the match view is hidden or
 * the action has no entry. The library is filled once, in the constructor.
 */
#include "screens/match/AnimationManager_Onomatopee.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "foundation/log/CLog.h"
#include "ui/views/UIViewExtensions.h"

namespace {

constexpr float kDelaySinglePlayer = 0.5F;
constexpr float kDelayMultiPlayer = 0.4F;

/// The actions are named from the opponent's side of the table.
std::vector<Onomatopea> Exclamations() {
    // Each entry holds the action, the animation trigger and the sound name. An entry with an
    // empty sound still animates, since PlayAnim checks for that.
    return {
        {Animations::ScopaSubita, "ScopaPlayer", "ScopaPlayer"},
        {Animations::ScopaFatta, "ScopaFoe", "ScopaFoe"},
        {Animations::Lost7Bello, "SettebelloPlayer", "SettebelloPlayer"},
        {Animations::Taken7Bello, "SettebelloFoe", "SettebelloFoe"},
    };
}

} // namespace

AnimationManager_Onomatopee::AnimationManager_Onomatopee(engine::Item root)
    : ItemComponent(std::move(root)), onomatopeeLibrary_(Exclamations()) {}

float AnimationManager_Onomatopee::GetDelay() const {
    return HandleNetwork::SINGLE_PLAYER ? kDelaySinglePlayer : kDelayMultiPlayer;
}

void AnimationManager_Onomatopee::PlayAnim(EGameManagerRelevantAction action) {
    if (!UIViewExtensions::IsVisible("GameSingle"))
        return CLog::Log("Game", "User is not playing a game, skip Onomatopee");
    const Onomatopea* exclamation = onomatopeeLibrary_.Find(action);
    if (!exclamation)
        return CLog::Log("Game", fmt::format("Onomatopea with ID {} not found!", static_cast<int>(action)));

    CLog::Log("Game", fmt::format("Onomatopea is {}", ReactionName(action)));
    Root().Call("exclaim", {exclamation->AnimationTrigger});
    if (!exclamation->Audio.empty())
        AudioManager::Play(exclamation->Audio);
}

void AnimationManager_Onomatopee::OnAspectRatioValuesChanged(AspectRatioType, const AspectRatioValues& values) {
    // A layout without a "VerticalOffset" value puts the offset back to 0 instead of keeping the
    // last one.
    Root().Set("verticalOffset", values.GetValue("VerticalOffset", 0));
}
