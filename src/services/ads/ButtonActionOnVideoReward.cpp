/*
 * Turns a press into the owner's action or a rewarded video. While unlocked, the press calls the
 * action directly; while locked, it puts up the top bar's loader and asks `AdsManager` for a
 * video, and a granted reward then unlocks the button and runs that same action. `SetUp` has to
 * come before the first press, since it supplies both the action and the placement.
 */
#include "services/ads/ButtonActionOnVideoReward.h"

#include "foundation/events/AnalyticsEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "services/ads/AdsManager.h"
#include "ui/topbar/TopBar.h"

namespace {

void HideLoader() {
    if (const auto bar = TopBar::Instance())
        bar->ShowLoader(false);
}

} // namespace

void ButtonActionOnVideoReward::Awake() {
    Root().As<engine::Button>().OnClick(*this, [this] { Interact(); });
}

void ButtonActionOnVideoReward::SetUp(RewardAction onVideoRewardWatched, bool isUnlocked, std::string adType) {
    onVideoRewardWatched_ = std::move(onVideoRewardWatched);
    adType_ = std::move(adType);
    Unlock(isUnlocked);
}

void ButtonActionOnVideoReward::Unlock(bool isUnlocked) {
    isUnlocked_ = isUnlocked;
    TestVisuals(isUnlocked);
}

void ButtonActionOnVideoReward::TestVisuals(bool isUnlocked) {
    Root().Set("locked", !isUnlocked);
}

void ButtonActionOnVideoReward::Enable(bool enable) {
    Root().As<engine::Button>().SetInteractable(enable);
}

bool ButtonActionOnVideoReward::IsEnabled() const {
    return Root().As<engine::Button>().IsInteractable();
}

void ButtonActionOnVideoReward::Interact() {
    if (isUnlocked_) {
        if (onVideoRewardWatched_)
            onVideoRewardWatched_("");
        return;
    }

    if (const auto bar = TopBar::Instance()) {
        bar->SaveLastCurrency();
        bar->ShowLoader(true, "Unavailable_Video");
    }
    if (AdsManager::Instance)
        AdsManager::Instance->showVideoReward(
            adType_, Guard([this](const std::string& name, int amount) { TriggerRewardWatched(name, amount); }));
}

void ButtonActionOnVideoReward::TriggerRewardWatched(const std::string& adName, int reward) {
    // A reward counts only with both a name and a positive amount; otherwise the lock stays as it
    // was. The literal `true` selects the `bool` overload, while an int there would call this
    // method again.
    if (!adName.empty() && reward > 0)
        TriggerRewardWatched(adName, true);
    else
        HideLoader();
}

void ButtonActionOnVideoReward::TriggerRewardWatched(const std::string& adName, bool sendAnalytics) {
    HideLoader();
    // Comes before the action, so that an action which locks the button again has the last word.
    Unlock(true);
    const int reward = onVideoRewardWatched_ ? onVideoRewardWatched_(adName) : 0;
    if (sendAnalytics)
        SendAnalyticsData(reward);
}

void ButtonActionOnVideoReward::SendAnalyticsData(int reward) const {
    // The whole reward goes to one currency: 5 under `PLCM_FREEPRODUCT` is 5 gems and 0 coins,
    // under another placement 0 gems and 5 coins.
    const int gems = adType_ == AdsManager::PLCM_FREEPRODUCT ? reward : 0;
    const int coins = reward - gems;
    const UserSettings& player = GlobalsManager::Settings();
    EventSystem::Raise(&IAnalyticsCallbacks::OnVideoRewardWatched, coins, player.Currency1() + coins, adType_, adType_,
                       gems, player.Currency2() + gems);
}
