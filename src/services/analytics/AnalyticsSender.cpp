/*
 * Listens to account, share and purchase events and raises the matching `IAnalyticsCallbacks`
 * event for those worth reporting. Its methods filter first, dropping failures, offline logins,
 * repeated login kinds and certain products, and then reduce what is left to the few values that
 * analytics takes. Only the login kind is remembered between calls.
 */
#include "services/analytics/AnalyticsSender.h"

#include "engine/core/Random.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

#include <limits>

namespace {

// The first flag that is set wins: an account logged in by both device and Facebook is reported as
// "deviceID".
std::string LoginPlatform(const UserLogData& state) {
    if (state.isLoggedDevice)
        return "deviceID";
    if (state.isLoggedFacebook)
        return "facebook";
    return state.isLoggedApple ? "apple" : "";
}

std::string NameOf(EShareView view) {
    switch (view) {
    case EShareView::GameWin: return "GameWin";
    case EShareView::NewLevel: return "NewLevel";
    case EShareView::NewFrame: return "NewFrame";
    case EShareView::FortuneCookie: break;
    }
    // Outside the switch, so that every path returns a name, even for a value that no case lists.
    return "FortuneCookie";
}

// Either identifier is enough for a match, so a product is left out even if only its platform id
// is on the list.
bool IsReportedByItsView(const ShopProduct& product) {
    for (const char* id : {"push_win_gold", "coins_pack_mistery"})
        if (product.id == id || product.platformId == id)
            return true;
    return false;
}

} // namespace

void AnalyticsSender::OnNicknameChanged(bool success, NicknameError /*error*/) {
    // A name chosen during onboarding is not reported as a change.
    if (success && !GlobalsManager::Settings().OnboardingData.IsOnboarding())
        EventSystem::Raise(&IAnalyticsCallbacks::OnNameChanged);
}

void AnalyticsSender::OnBackendLoginDataReceived(bool isOnline) {
    const std::string platform = LoginPlatform(GlobalsManager::Settings().LogData);
    // The `isOnline` test comes first, so an offline answer leaves `platform_` untouched. Logins
    // by facebook, facebook and then apple give two reports, the first and the third.
    if (isOnline && std::exchange(platform_, platform) != platform)
        EventSystem::Raise(&IAnalyticsCallbacks::OnLogin, platform);
}

void AnalyticsSender::ShareView(EShareView view) {
    EventSystem::Raise(&IAnalyticsCallbacks::OnSocialShareClick, NameOf(view));
}

void AnalyticsSender::ShareReferral(const std::string& /*message*/, const std::string& /*link*/,
                                    const engine::Picture& /*picture*/) {
    EventSystem::Raise(&IAnalyticsCallbacks::OnSocialShareClick, "Referral");
}

void AnalyticsSender::ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                              ShopProduct::CurrencyType /*currencyType*/) {
    // The null test has to stand before `IsReportedByItsView`, which takes the product by
    // reference.
    if (!success || !product || IsReportedByItsView(*product))
        return;
    const UserSettings& player = GlobalsManager::Settings();
    // The product's own currency type decides, not the argument. Adding 50 of `Premium` to 20 gems
    // reports a change of 50, a balance of 70 and no coin change.
    const int gems = product->currencyType == ShopProduct::CurrencyType::Premium ? currencyAdded : 0;
    const int coins = currencyAdded - gems;
    // Drawn at random for each report and not stored, so it has no link to the store's own
    // receipt.
    const int transactionId = engine::Random::Range(0, std::numeric_limits<int>::max());
    EventSystem::Raise(&IAnalyticsCallbacks::OnStorePurchaseDetailed, product->id, coins, coins + player.Currency1(),
                       transactionId, gems, gems + player.Currency2());
    CLog::Log("Firebase",
              fmt::format("Buy transaction event: item {} | currency type {} | reward base {} | total currency base {}",
                          product->id, static_cast<int>(product->currencyType), coins, player.Currency1()));
}
