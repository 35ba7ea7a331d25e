/*
 * Opens the daily calendar when usable data arrives, sends the player's claim to the backend and
 * plays the result. OnDataResponse filters the calendar, ShowCalendar waits until no popup is open
 * and then enters the view, and RedeemReward raises the request that OnRedeemResponse answers.
 * Answers can arrive when the view is no longer open, so the closing steps check for that first.
 */
#include "rewards/daily/DailyPrizeScreen.h"

#include "backend/contract/BackendService.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "rewards/daily/CalendarUnitController.h"
#include "rewards/effects/RewardPopups.h"
#include "services/notifications/NotificationScheduler.h"
#include "ui/popups/PopupQueue.h"
#include "ui/topbar/TopBar.h"

namespace {

constexpr const char* kLogTag = "Daily Rewards";
constexpr float kCollectAnimationDelay = 0.8F;
constexpr float kPopupsWaitDelay = 0.5F;

} // namespace

DailyPrizeScreen::DailyPrizeScreen()
    : Subscribed("rewards/daily/DailyPrizeScreen.qml", TopBarItemsVisibility{.ShowBack = true,
                                                                             .ShowCoins = true,
                                                                             .ShowGems = true,
                                                                             .ShowBackground = true,
                                                                             .CountersOpenShop = false}) {}

void DailyPrizeScreen::AwakeScreen() {
    unitController_ = Add<CalendarUnitController>(Root());
    PopupQueue::Hold(View());
    OnClick("collect", [this] { RedeemReward(); });
}

void DailyPrizeScreen::OnDataResponse(bool isDataLoaded, const std::shared_ptr<DailyRewardsData>& calendar) {
    if (!isDataLoaded || !calendar)
        return;
    const bool forced = GlobalsManager::Debug().forceDailyRewards;
    // Forcing lifts a negative step to day 0. Otherwise a negative step fails the fit check below,
    // and one past the last reward fails it in both cases.
    const int today = forced ? std::max(calendar->step, 0) : calendar->step;
    if ((calendar->isRedeemed && !forced) || !CalendarUnitController::Fits(*calendar, today))
        return;
    ShowCalendar(calendar, today);
}

/// A popup that came before the calendar is closed before the calendar covers the home page.
void DailyPrizeScreen::ShowCalendar(const std::shared_ptr<DailyRewardsData>& calendar, int today) {
    if (!engine::Popup::Open().empty()) {
        // Tries again every half second while a popup is open. The callback holds the shared
        // pointer, which keeps the calendar alive during the wait.
        Invoke("ShowCalendar", kPopupsWaitDelay, [this, calendar, today] { ShowCalendar(calendar, today); });
        return;
    }

    SetCanRedeem(true);
    engine::Flow::Send("Homepage", "DailyPrize");
    CLog::Log(kLogTag, "Initialising Daily Rewards View...");
    unitController_->Init(*calendar, today);
    unitController_->OpenAnimationDelayed();
    Root().Set("collected", false);
}

void DailyPrizeScreen::SetCanRedeem(bool canRedeem) {
    Find<engine::Button>("collect").SetInteractable(canRedeem);
}

void DailyPrizeScreen::RedeemReward() {
    // A forced calendar may already have been redeemed, so it closes without a request.
    if (GlobalsManager::Debug().forceDailyRewards)
        return Close();
    // Prevents a second request while the first is pending. ShowCalendar enables the button again.
    SetCanRedeem(false);
    const BackendService* backend = CurrentBackend();
    if (backend && backend->IsAvailable())
        EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnRedeemRequest);
    else
        OnRedeemResponse(false, nullptr);
}

void DailyPrizeScreen::OnRedeemResponse(bool isRedeemed, const std::shared_ptr<CurrentRewardData>& prize) {
    if (!isRedeemed || !prize) {
        CLog::Log(kLogTag, "Something went wrong and the reward was not redeemed, closing the View");
        // Close does nothing if the view has already been left, but the player is told of the
        // failure either way.
        Close();
        return ReportPrizeNotRedeemed();
    }
    // Comes before the check for an open view, so the reminder is scheduled even if the player
    // left before the answer.
    NotificationScheduler::Instance().Schedule("DAILY_REWARD");
    if (!IsOpen())
        return;
    PlayRedeemEffect(prize->data.first);
    unitController_->RedeemAnimation();
    Root().Set("collected", true);
}

void DailyPrizeScreen::PlayRedeemEffect(const std::string& currency) {
    // Used as the end of the currency flight, or at once for a reward that has no flight. Either
    // way the view closes 0.8 seconds later, and the guard covers a view that is gone by then.
    const engine::Action closeSoon = Guard([this] { Invoke("Close", kCollectAnimationDelay, [this] { Close(); }); });
    if (currency != "currency1" && currency != "currency2")
        return closeSoon();
    TopBar::Instance()->PlayCurrencyAttractor(
        currency == "currency1" ? TopBar::AttractorType::Base : TopBar::AttractorType::Premium,
        unitController_->GetCurrentUnit().Root(), TopBar::ValueDirection::Up, closeSoon);
}

void DailyPrizeScreen::Close() {
    if (!IsOpen())
        return;
    unitController_->CloseAnimation();
    engine::Flow::Back();
}
