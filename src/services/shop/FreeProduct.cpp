/*
 * Runs the shop's free offer from the watched video to the opened chest. The button's reward
 * callback starts the redeem, the backend's answer sets the reward and the next unlock time, and
 * Update shows both from the shop's view model in each visible frame. Two things close the offer:
 * the held flag while a redeem is unsettled, and the unlock date afterwards.
 */
#include "services/shop/FreeProduct.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/core/Time.h"
#include "engine/views/Flow.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "foundation/time/IsoTime.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ButtonActionOnVideoReward.h"
#include "services/notifications/NotificationScheduler.h"
#include "ui/popups/DirectPopup.h"
#include "ui/rewards/RewardIconController.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

constexpr const char* kRewardCode = "currencyPremium";

ShopViewModel& Model() {
    return UIViewExtensions::GetViewModel<ShopViewModel>();
}

bool IsCoolingDown() {
    // The moment of unlocking itself still counts as closed.
    return Model().freeProductUnlockDate >= engine::Time::UtcNow();
}

std::string TimeLeft() {
    const auto left = std::chrono::floor<std::chrono::seconds>(Model().freeProductUnlockDate - engine::Time::UtcNow());
    // Hours are not wrapped into days. 3725 seconds give 01:02:05, and 90000 give 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", left.count() / 3600, left.count() / 60 % 60, left.count() % 60);
}

void ShowLoader(bool shown) {
    if (const auto bar = TopBar::Instance())
        bar->ShowLoader(shown);
}

void OpenChest(int gems) {
    auto& chest = UIViewExtensions::GetViewModel<ChestRewardViewModel>();
    // The model is filled before the event is sent, so that the chest view finds its reward.
    chest.rewards = {{kRewardCode, gems}};
    chest.chestType = ChestRewardType::FreeProduct;
    engine::Flow::Send("Homepage", "OpenChest");
}

} // namespace

void FreeProduct::Awake() {
    button_ = Object().Add<ButtonActionOnVideoReward>(Find("free"));
    button_->SetUp([this](const std::string&) { return GetFreeItem(); }, false, AdsManager::PLCM_FREEPRODUCT);
    Find("freeReward").Set("color", RewardIconController::BuiltIn().GetTextColor(kRewardCode));
}

bool FreeProduct::IsAvailable() const {
    return !held_ && !IsCoolingDown();
}

void FreeProduct::Update() {
    if (!Root().IsVisible())
        return;
    // Set again in every visible frame, so disabling the button elsewhere lasts only while
    // IsAvailable agrees.
    button_->Enable(IsAvailable());
    Root().Set("reward", Model().freeProductRewardPremiumCurrency);
    Root().Set("timeLeft", IsCoolingDown() ? TimeLeft() : "");
}

int FreeProduct::GetFreeItem() {
    // Without this flag the next Update would enable the button again, since the unlock date is
    // still the old one.
    held_ = true;
    button_->Enable(false);
    // The chest opens with the answer, so the player stays in the shop until then.
    ShowLoader(true);
    // With no backend the same failure path runs at once, so the loader and the flag are still
    // reset.
    if (auto* backend = FindBackendComponent<BackendDataManipulator>())
        backend->RedeemFreeItem(Guard([this](ResponseType result, const std::shared_ptr<EventResponseData>& answer) {
            ProcessResponse(result, answer.get());
        }));
    else
        ProcessResponse(ResponseType::ServiceUnavailable, nullptr);
    // This is the amount the model holds now; an answer that arrives later may change it.
    return Model().freeProductRewardPremiumCurrency;
}

void FreeProduct::ProcessResponse(ResponseType result, const EventResponseData* answer) {
    ShowLoader(false);
    if (result != ResponseType::Success || !answer) {
        // Released so that the player can try again.
        held_ = false;
        DirectPopup::Show(DirectPopup::Type::Singlebutton,
                          {Lang::_L("HEADER_LOST"), Lang::_L("Shop_Free_Failed"), Lang::_L("OK")});
        return;
    }

    // An answer without this time leaves the offer held, as nothing says when it opens again.
    if (answer->data.ContainsKey("unlockTime"))
        CloseUntilUnlockTime(answer->data);
    // No amount means no chest and no reminder.
    if (const auto gems = answer->data.GetInt("rewardCurrency2")) {
        Model().freeProductRewardPremiumCurrency = *gems;
        OpenChest(*gems);
        NotificationScheduler::Instance().Schedule("FREE_PRODUCT");
    }
}

void FreeProduct::CloseUntilUnlockTime(const BCGSData& answer) {
    button_->Unlock(false);
    const std::string text = answer.GetString("unlockTime");
    if (const auto unlockTime = ParseIsoTime(text)) {
        Model().freeProductUnlockDate = *unlockTime;
        // From here the unlock date alone keeps the offer closed. If the text cannot be parsed,
        // the flag stays set.
        held_ = false;
    } else {
        CLog::Log("Game", "Unable to parse the unlockTime data '" + text +
                              "'for the Free Product, Redeem button will stay disabled.");
    }
}
