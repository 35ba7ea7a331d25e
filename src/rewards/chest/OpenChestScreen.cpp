/*
 * Shows a chest that opens by itself after a short delay, adds its rewards to the player's
 * balances and then leads the player back. EnterScreen builds the reward rows and starts two
 * timers, one for the opening and one that enables the close button. Collecting is tied to the
 * opening, and LeaveScreen makes up for it if the view goes away first. The rewards and the
 * chest's type are read from the view model at each step, so the model has to stay filled while
 * the view is showing.
 */
#include "rewards/chest/OpenChestScreen.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "engine/views/Flow.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "rewards/effects/BackKey.h"
#include "ui/rewards/RewardIconController.h"
#include "ui/rewards/RewardItem.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

constexpr float kOpenChestDelay = 1.2F;
constexpr float kClosableDelay = 0.5F;
constexpr int kCoinsIcon = 5;
constexpr int kGemsIcon = 2;
constexpr const char* kOpenChest = "OpenChest";

const ChestRewardViewModel& Model() {
    return UIViewExtensions::GetViewModel<ChestRewardViewModel>();
}

const char* ChestKind(ChestRewardType type) {
    if (type == ChestRewardType::Gift)
        return "gift";
    return type == ChestRewardType::FreeProduct ? "free" : "base";
}

/// The reload that follows replaces the balances with the backend's own.
void CollectRewards() {
    UserSettings& player = GlobalsManager::Settings();
    for (const auto& [key, amount] : Model().rewards) {
        if (key == "coins") {
            CLog::Log("TEST", fmt::format("Collecting {} coins", amount));
            player.SetCurrency1(player.Currency1() + amount);
        } else if (key == "currencyPremium") {
            player.SetCurrency2(player.Currency2() + amount);
        } else if (key == "frame") {
            CLog::Log("TEST", fmt::format("Collecting Frame {}", amount));
        }
    }
    // Raised after the loop, so that the local balances already include all the coins and gems
    // when the reload is requested.
    EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
}

} // namespace

OpenChestScreen::OpenChestScreen()
    : ViewBase("rewards/chest/OpenChestScreen.qml", {.ShowCoins = true, .ShowGems = true, .CountersOpenShop = false}) {}

void OpenChestScreen::AwakeScreen() {
    TakeBackKey(*this, Find<engine::Button>("close"));
    OnClick("close", [this] { CloseScreen(); });
}

void OpenChestScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Root().Set("kind", ChestKind(Model().chestType));
    OpenChestView(false);
    SetClosable(false);
    CreateRows();
    Invoke(kOpenChest, kOpenChestDelay, [this] { OpenChest(); });
    // The button works from 1.2 + 0.5 = 1.7 seconds on, so by then the chest has opened.
    Invoke("EnableButton", kOpenChestDelay + kClosableDelay, [this] { SetClosable(true); });
}

void OpenChestScreen::CreateRows() {
    rows_ = Object().CreateChild("Rewards");
    canPlayCoinsParticle_ = false;
    canPlayPremiumParticle_ = false;
    for (const auto& [key, amount] : Model().rewards) {
        const bool isCoins = key == "coins";
        const bool isGems = key == "currencyPremium";
        canPlayCoinsParticle_ |= isCoins;
        canPlayPremiumParticle_ |= isGems;
        // Coins and gems have icons of their own and show a formatted amount. Any other reward
        // asks for icon 0 and shows the text that the icon controller supplies.
        const int icon = isCoins ? kCoinsIcon : isGems ? kGemsIcon : 0;
        const RewardIconController::Data look = RewardIconController::BuiltIn().GetData(key, amount, icon);
        ItemComponent::Create<RewardItem>(*rows_, Find("rewardsContainer"))
            .Setup(look.icon, isCoins || isGems ? Util::InserThousandInToString(amount) : look.flavourText,
                   look.textColor, key, amount);
    }
}

void OpenChestScreen::OpenChest() {
    OpenChestView(true);
    CollectRewards();
}

void OpenChestScreen::OpenChestView(bool open) {
    Root().Set("celebrating", open);
    if (open)
        AudioManager::Play(AudioManagerHelper::ChestOpening);
}

void OpenChestScreen::SetClosable(bool closable) {
    Find<engine::Button>("close").SetInteractable(closable);
}

void OpenChestScreen::CloseScreen() {
    // Disabled first, so that a second press during the coin flight cannot leave twice.
    SetClosable(false);
    // The shop's free gems return to the shop, where the player was; any other chest ends at the home page.
    const bool fromShop = Model().chestType == ChestRewardType::FreeProduct;
    // The chest's type is captured by value, because this may run only after the flight has ended.
    const auto goHome = [fromShop] { fromShop ? engine::Flow::Back() : engine::Flow::Send("UI", "HomePage"); };
    if (!canPlayCoinsParticle_ && !canPlayPremiumParticle_)
        return goHome();
    // Only one flight is played: a chest with both coins and gems sends coins. The callback is
    // guarded by the rows, which LeaveScreen destroys, so it does not navigate once the view has
    // been left.
    TopBar::Instance()->PlayCurrencyAttractor(canPlayCoinsParticle_ ? TopBar::AttractorType::Base
                                                                    : TopBar::AttractorType::Premium,
                                              Find("chest"), TopBar::ValueDirection::Up, rows_->Guard(goHome));
}

void OpenChestScreen::LeaveScreen() {
    // A pending opening means that nothing has been collected yet. The check has to come before
    // CancelInvoke, which drops that timer and with it the rewards.
    if (IsInvoking(kOpenChest))
        CollectRewards();
    CancelInvoke();
    rows_->Destroy();
}
