/*
 * Offers to multiply the match's reward for a watched video and carries the answer back into the
 * view. Control runs from the button through the video and the backend's save to
 * OnExtraRewardSaved, and the reloaded account then arrives in OnDataLoaded. The extra amounts are
 * kept in fields because the analytics read them after the request has been made. The answer may
 * come after the view was left, so changes to the view depend on it still being open.
 */
#include "app/config/OVRemoteConfig.h"
#include "backend/braincloud/data/BraincloudDataManipulator.h"
#include "backend/contract/BackendService.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "rewards/effects/RewardPopups.h"
#include "rewards/effects/RewardVideo.h"
#include "rewards/result/FortuneCookie.h"
#include "rewards/result/WinLoseScreen.h"
#include "services/ads/AdsManager.h"
#include "ui/currency/TopBarFake.h"
#include "ui/rewards/RewardItem.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

#include <algorithm>
#include <climits>

namespace {

/// What multiplying adds to an amount; the sum still fits an int.
int Extra(int amount, int multiplier) {
    // Widened before multiplying, so the product cannot overflow. 100 at multiplier 3 adds 200;
    // 2000000000 at 3 would add 4000000000 and is cut to 147483647; a negative amount, or a
    // multiplier of 1 or less, adds 0.
    const long long base = std::max(amount, 0);
    return static_cast<int>(std::clamp(base * (multiplier - 1LL), 0LL, INT_MAX - base));
}

} // namespace

void WinLoseScreen::EnterScreenOnce() {
    rewardMultiplier_ = OVRemoteConfig::GetInt("REWARD_MULTIPLIER");
    // A new offer restarts the countdown, so it is made here and not on each entry; that way the
    // countdown carries over from match to match.
    offer_ = MultiplierOffer(OVRemoteConfig::GetInt("REWARD_FREQUENCY"));
    Find<engine::Label>("labelMultiplier").SetText(fmt::format("X{}", rewardMultiplier_));
}

void WinLoseScreen::UpdateMultiplierStatus(bool playerWon) {
    // Asked before the other conditions, since each call counts one result. An offer that they
    // hide still starts the countdown.
    const bool offered = offer_.Decide(playerWon, GlobalsManager::Debug().forceRewardMultiplier);
    const bool addsSomething =
        Extra(Model().CurrencyGained, rewardMultiplier_) > 0 || Extra(Model().ExperienceGained, rewardMultiplier_) > 0;
    Find("multiplier").SetVisible(offered && addsSomething && Model().PremiumType != FortuneCookie::kPremiumTable);
}

void WinLoseScreen::OnWatchAds() {
    // Hidden before the video starts, so that one offer is not taken twice.
    Find("multiplier").SetVisible(false);
    WatchRewardVideo(*this, AdsManager::PLCM_MULTIPLIER, "Game", [this] { AddExtraReward(); });
}

void WinLoseScreen::AddExtraReward() {
    extraCurrency_ = Extra(Model().CurrencyGained, rewardMultiplier_);
    extraExp_ = Extra(Model().ExperienceGained, rewardMultiplier_);
    CLog::Log("Game", fmt::format("Exp: {}, Coins: {}, multiplier: {}", extraExp_, extraCurrency_, rewardMultiplier_));

    auto* backend = FindBackendComponent<BraincloudDataManipulator>();
    // Without a backend, the null answer takes the same path as a failed save.
    if (!backend)
        return OnExtraRewardSaved(nullptr);
    // The answer may bring a new level, so the player waits for it here.
    TopBar::Instance()->ShowLoader(true, "Unavailable_Action");
    backend->MultipliedReward(Guard([this](const std::shared_ptr<LevelupData>& answer) { OnExtraRewardSaved(answer); }),
                              extraExp_, extraCurrency_);
}

void WinLoseScreen::OnExtraRewardSaved(const std::shared_ptr<LevelupData>& answer) {
    TopBar::Instance()->ShowLoader(false);
    if (!answer)
        return ReportPrizeNotRedeemed();

    CLog::Log("Game", "Extra reward saved on remote server.");
    // LeaveScreen clears this flag, so an answer that comes after leaving must not set it for the
    // next match. It is set before the data request because OnDataLoaded checks it.
    hasMultipliedRewards_ = IsOpen();
    EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
    EventSystem::Raise(&IAnalyticsCallbacks::OnVideoRewardWatched, extraCurrency_,
                       GlobalsManager::Settings().Currency1(), "X2Button", "X2Button", 0, 0);
    // A closed view has dropped its rows and routes, but the account reload requested above is
    // still needed.
    if (!IsOpen())
        return;
    // The model is updated first because the route is chosen from it: a new level in the answer
    // turns the next view from the wait view into the level view.
    AdoptLevelUp(*answer);
    ChooseGotoAfterEndMatch();
    for (const auto& row : rewards_)
        row->ShowMultiplier(rewardMultiplier_);
}

// Each part is replaced only if the answer brings it, so a frame or wheel that the match itself
// earned is kept.
void WinLoseScreen::AdoptLevelUp(const LevelupData& answer) {
    if (!answer.newFrame.empty())
        Model().NewFrame = answer.newFrame;
    if (answer.prizeWheelData) {
        Model().PrizeWheelData = *answer.prizeWheelData;
        Model().WheelPrizeIndex = answer.wheelPrizeIndex;
        Model().Prize = answer.prize;
    }
    if (answer.newPlayerLevel < 0)
        return;
    Model().NewPlayerLevel = answer.newPlayerLevel;
    EventSystem::Raise(&IAnalyticsCallbacks::OnLevelUp, answer.newPlayerLevel,
                       GlobalsManager::Settings().UserExperience + extraExp_);
}

/// The extra coins arrive with the reloaded account.
void WinLoseScreen::OnDataLoaded() {
    // Loads that follow no multiplied reward leave the top bar's counter alone.
    if (!hasMultipliedRewards_)
        return;
    topBar_->CounterCurrency1(GlobalsManager::Settings().Currency1());
    topBar_->PlayCurrencyAttractor(TopBarFake::AttractorType::Base, Find("rewardsPlace"),
                                   TopBarFake::ValueDirection::Up, {});
}
