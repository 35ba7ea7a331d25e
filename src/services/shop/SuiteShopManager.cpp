/*
 * Fetches the products and the categories from the backend after an online login, and announces
 * each change on the bus. The products start the store through `InitStore`, while the categories
 * are just kept for `GetCategoriesData`. The two answers are handled independently, so either may
 * come first.
 */
#include "services/shop/SuiteShopManager.h"

#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "services/shop/ShopLog.h"

namespace {

void LogLoadFailure() {
    LogShop("Unable to get ProductsData, Store will not be initialised!");
}

void AnnounceChange() {
    EventSystem::Raise(&IShopCatalogueChanged::OnCatalogueChanged);
}

} // namespace

void SuiteShopManager::OnBackendLoginDataReceived(bool isOnline) {
    auto* backend = isOnline ? FindBackendComponent<BackendDataManipulator>() : nullptr;
    if (!backend)
        return;

    // This turns true only when the platform's store has answered, so a login before that asks for
    // the products again.
    if (!IsInitialised())
        backend->GetProducts(Guard([this](ResponseType result, const std::shared_ptr<ProductsData>& products) {
            OnProducts(result == ResponseType::Success ? products.get() : nullptr);
        }));
    // Categories that failed to load are asked for again at a later login, even when the store is
    // already running.
    if (!IsInitialised() || shopCategories_.categories.empty())
        backend->GetGlobalEntities(
            "shopCategories", Guard([this](ResponseType result, const std::shared_ptr<LogEventResponse>& reply) {
                OnCategories(result == ResponseType::Success && reply ? &reply->BaseData() : nullptr);
            }));
}

void SuiteShopManager::OnProducts(const ProductsData* products) {
    if (!products)
        return LogLoadFailure();
    // Two logins in quick succession both ask.
    if (IsInitialised())
        return;
    // The catalogue is copied, because `products` is const and belongs to the backend's reply.
    InitStore(products->catalogue);
    AnnounceChange();
}

void SuiteShopManager::OnCategories(const BCGSData* reply) {
    if (!reply)
        return LogLoadFailure();
    // A reply without the entity leaves the former categories in place.
    if (auto categories = ShopCategories::FromEntities(*reply)) {
        shopCategories_ = std::move(*categories);
        AnnounceChange();
    }
}

// The second announcement for a catalogue: the one in `OnProducts` came before the store had
// supplied its localized prices.
void SuiteShopManager::StoreProductsReceived() {
    AnnounceChange();
}

// The product is null when the catalogue lacks the id, so listeners must check it. The amount of
// -1 and the base currency only fill the event's parameters.
void SuiteShopManager::ProcessFailedPurchase(const std::string& productId) {
    EventSystem::Raise(&IInAppPurchaserStatusCallbacks::ProductPurchaseComplete, false, GetProductData(productId), -1,
                       ShopProduct::CurrencyType::Base);
}

void SuiteShopManager::ProcessInitialisationStatus(bool success) {
    LogShop("ShopManagerSuite: Store initialization success: {}", success ? "True" : "False");
}
