/*
 * Handles the home page's wheel, free product and version gift. A tap on the wheel records a
 * reason and raises a request; the answer is acted on only while that reason stands, then starts
 * the countdown and opens the gold or the standard wheel. The timer's signals write the remaining
 * time into the view. The free product's answer fills the shop's view model and drives the badge
 * on the shop icon.
 */
#include "backend/contract/records/EventResponseData.h"
#include "engine/core/Time.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/time/IsoTime.h"
#include "foundation/util/Util.h"
#include "rewards/lightwheel/PushWinScreen.h"
#include "screens/home/HomePageScreen.h"
#include "screens/home/PopupGiftComposer.h"
#include "ui/player/NotificationIconCreator.h"
#include "ui/popups/PopupManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

/// The countdown's value while the backend has not yet dated a gold wheel, which then lasts its full time.
constexpr int kUndatedCountdown = -10;
constexpr int kGoldWheelSeconds = 300;

constexpr int kFirstVersionWithGift = 400;

// A missing reply, or one without "currency2", opens no popup. Nothing is credited here: the
// popup's own action does that.
void ShowVersionGift(const std::shared_ptr<EventResponseData>& reply) {
    CLog::Log("Redeemed reward for updating to version > 4.1.x!");
    const std::optional<int> gems = reply ? reply->data.GetInt("currency2") : std::nullopt;
    if (!gems)
        return;
    if (engine::Popup* popup = PopupManager::Instance().Show("GiftCurrency2"))
        popup->Object().Add<PopupGiftComposer>().Init("currency2", *gems);
}

} // namespace

void HomePageScreen::ButtonPushWin() {
    TopBar::Instance()->ShowLoader(true, "Unavailable_Action");
    // Set before the request is raised, so that an answer arriving within the call already finds
    // it.
    userDataRequestReason_ = EBackendDataRequestReason::HomePage_PushWin;
    EventSystem::Raise(&IBackendRequestPushWin::RequestPushWinData);
}

void HomePageScreen::ProcessResponse(const std::shared_ptr<PushWinData>&) {
    // Taking the reason also resets it, so a repeated answer, or one to another asker's request,
    // ends here without touching the loader.
    const auto reason = std::exchange(userDataRequestReason_, EBackendDataRequestReason::Undefined);
    if (reason != EBackendDataRequestReason::HomePage_PushWin)
        return;
    TopBar::Instance()->ShowLoader(false);
    BackendDataLoadedForPushWin();
}

void HomePageScreen::BackendDataLoadedForPushWin() {
    const UserGlobals& globals = GlobalsManager::Globals();
    CLog::Log("HomePage", fmt::format("Countdown {} - UTC Now reference {}", globals.PushWinWheelCountdown,
                                      globals.PushWinWheelUtcNow));
    StartPushWinGoldTimer();
    engine::Flow::Send("UI", PushWinScreen::CheckIsPremium() ? "PushToWinGold" : "PushToWin");
}

void HomePageScreen::StartPushWinGoldTimer() {
    StopPushWinGoldTimer();
    const UserGlobals& globals = GlobalsManager::Globals();
    // A countdown of 1700 at a reference of 1580 gives 120 seconds, and the undated -10 gives the
    // full 300. The cast keeps the subtraction out of int.
    const long long seconds = globals.PushWinWheelCountdown == kUndatedCountdown
                                  ? kGoldWheelSeconds
                                  : static_cast<long long>(globals.PushWinWheelCountdown) - globals.PushWinWheelUtcNow;
    // For a moment already reached, the timer stays stopped.
    if (seconds < 1)
        return;
    CLog::Log("HomePage", fmt::format("Seconds to wait: {}", seconds));
    timer_.Set(std::chrono::seconds(seconds));
    timer_.Start();
}

void HomePageScreen::StopPushWinGoldTimer() {
    timer_.Stop();
}

void HomePageScreen::ShowCountdown(const TimerSignalEventArgs& signal) const {
    using enum ::Timer::ETimerSignalType;
    if (signal.Type == Start || signal.Type == Tick)
        Root().Set("countdown", Util::FormatTimeGame(static_cast<int>(signal.Time.count())));
    else if (signal.Type == Stop || signal.Type == End)
        Root().Set("countdown", "");
}

void HomePageScreen::OnDataResponse(bool, const std::shared_ptr<EventResponseData>& product) {
    if (!product)
        return;
    auto& shop = UIViewExtensions::GetViewModel<ShopViewModel>();
    if (const auto gems = product->data.GetInt("rewardCurrency2"))
        shop.freeProductRewardPremiumCurrency = *gems;

    // Without an unlock time the product is free now. A time that cannot be parsed leaves both the
    // date and the badge as they were.
    if (!product->data.ContainsKey("unlockTime")) {
        ShowFreeProductBadge(true);
    } else if (const auto unlockDate = ParseIsoTime(product->data.GetString("unlockTime"))) {
        shop.freeProductUnlockDate = *unlockDate;
        ShowFreeProductBadge(*unlockDate < engine::Time::UtcNow());
    }
}

void HomePageScreen::ShowFreeProductBadge(bool available) const {
    const NotificationIconCreator& badges = NotificationIconCreator::Instance();
    std::string& section = UIViewExtensions::GetViewModel<ShopViewModel>().newSection;
    if (available) {
        badges.CreateIcon(Find("shopIcon"));
        section = "FREE";
    } else {
        badges.RemoveIcon(Find("shopIcon"));
        // Only this method's own label is cleared, so another section's label survives.
        if (section == "FREE")
            section.clear();
    }
}

void HomePageScreen::RedeemVersionGift() {
    const UserGlobals& globals = GlobalsManager::Globals();
    // A last version of 399 asks for nothing; 400 does, provided the version has changed.
    if (!globals.isVersionChanged || globals.lastVersion < kFirstVersionWithGift)
        return;
    CLog::Log("Redeeming reward for updating to version 4.1.x...");
    EventSystem::Raise(&IBackendRequestRedeemOneTimeReward::RedeemReward, "upgradeTo4orLater", Guard(ShowVersionGift));
}
