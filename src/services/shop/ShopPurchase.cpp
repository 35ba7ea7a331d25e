/*
 * Carries out the local effect of a purchase, one class for each kind. Currency goes straight into
 * the player's settings, the removal of adverts sets a flag on the account data and shows a popup,
 * and the mistery pack reports to analytics and hands its prize to the chest view. The classes
 * keep no state, so an instance can be made for a single call.
 */
#include "services/shop/ShopPurchase.h"

#include "backend/contract/records/AccountDetailsData.h"
#include "backend/contract/records/ProductsData.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "services/shop/ShopLog.h"
#include "ui/popups/DirectPopup.h"
#include "ui/views/ViewModels.h"

#include <limits>

namespace {

/// The catalogue keeps it secret; the backend's configuration holds the same amount.
constexpr int kMisteryPrize = 110000;

// Adds in `long long`, so the sum cannot overflow before it is capped: 2147483000 + 1000 gives
// 2147483647 instead of a negative balance.
int CappedSum(int balance, int amount) {
    return static_cast<int>(std::min<long long>(0LL + balance + amount, std::numeric_limits<int>::max()));
}

} // namespace

void ShopPurchaseCurrency::Process(const ShopProduct& product) {
    UserSettings& player = GlobalsManager::Settings();
    // A product of another currency type changes neither balance.
    if (product.currencyType == ShopProduct::CurrencyType::Premium)
        player.SetCurrency2(CappedSum(player.Currency2(), product.currency));
    else if (product.currencyType == ShopProduct::CurrencyType::Base)
        player.SetCurrency1(CappedSum(player.Currency1(), product.currency));
}

void ShopPurchaseRemoveAds::Process(const ShopProduct& product) {
    // Without account data the flag is left out, but the popup still appears.
    if (CUser::accountData)
        CUser::accountData->NoAdsEnabled = true;
    LogShop("Remove ads {}", product.id);

    const bool permanent = engine::Text::Contains(product.id, "permanent");
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {Lang::_L("Shop"), Lang::_L(permanent ? "SUCCESS_REMOVE_ADS_PERM" : "SUCCESS_REMOVE_ADS_TEMP"),
                       Lang::_L("OK")});
}

void ShopPurchaseMistery::Process(const ShopProduct& /*product*/) {
    const UserSettings& player = GlobalsManager::Settings();
    // The balance is reported as it will be once the chest has paid out, since nothing is added
    // here: with 5000 coins, 115000 is sent.
    EventSystem::Raise(&IAnalyticsCallbacks::OnStorePurchaseDetailed, "coins_pack_mistery", kMisteryPrize,
                       CappedSum(player.Currency1(), kMisteryPrize),
                       engine::Random::Range(0, std::numeric_limits<int>::max()), 0, player.Currency2());
    CLog::Log("Firebase", "Sending purchase data of mistery pack from ShoPurchaseMistery class...");

    // The model is filled before the flow is told to open the chest, so the rewards are there when
    // the view appears.
    auto& chest = UIViewExtensions::GetViewModel<ChestRewardViewModel>();
    chest.rewards = {{"coins", kMisteryPrize}};
    chest.chestType = ChestRewardType::Gift;
    engine::Flow::Send("Homepage", "OpenChest");
}
