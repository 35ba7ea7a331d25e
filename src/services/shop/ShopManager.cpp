/*
 * Holds the catalogue and drives the platform's store with it. `InitStore` hands over the product
 * definitions with this object as listener, and the store answers through `OnInitialized` or
 * `OnInitializeFailed`, later through `ProcessPurchase` or `OnPurchaseFailed`. Purchases are
 * passed to the store only while `isInitialised_` is set. What a paid purchase leads to is decided
 * by the accessory, and subclasses follow events through the protected hooks.
 */
#include "services/shop/ShopManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/util/TypeName.h"
#include "services/shop/ShopLog.h"
#include "services/shop/StoreAccessory.h"

#include <algorithm>

using platform::ProductDefinition;
using platform::PurchaseProcessingResult;

ShopManager::ShopManager(platform::Store& store, ProductTypeConverter productTypeConverter)
    : store_(store), productTypeConverter_(std::move(productTypeConverter)) {}

// The pointer leads into `catalogue_`, so it must not be kept across another `InitStore`. When
// several products share a store id, the first is returned.
const ShopProduct* ShopManager::GetProductData(std::string_view productId) const {
    const auto product = std::ranges::find(catalogue_, productId, &ShopProduct::platformId);
    if (product != catalogue_.end())
        return &*product;
    LogShop("ShopManager: Unable to find Product {} inside server catalogue", productId);
    return nullptr;
}

void ShopManager::InitStore(std::vector<ShopProduct> catalogue) {
    LogShop("ShopManager: Initializing ShopManager...");
    LogShop("ShopManager: Initialising Main Store...");
    // The catalogue has to be in place before the next line, because `Definitions` reads it.
    catalogue_ = std::move(catalogue);
    store_.Initialise(Definitions(), {this, *this});
    InitAccessoryStore();
}

// Gives the store each id once: catalogue entries with the ids a, b, a yield two definitions, and
// the first a supplies type, title and price. Products without a store id stay in the catalogue
// but are not offered.
std::vector<ProductDefinition> ShopManager::Definitions() const {
    std::vector<ProductDefinition> definitions;
    for (const ShopProduct& product : catalogue_) {
        const bool listed = std::ranges::count(definitions, product.platformId, &ProductDefinition::id) > 0;
        if (!listed && !product.platformId.empty())
            definitions.push_back({product.platformId, productTypeConverter_.GetProductType(product.type),
                                   product.title, product.priceValue});
    }
    return definitions;
}

void ShopManager::InitAccessoryStore() {
    StoreAccessory* accessory = Object().Get<StoreAccessory>();
    storeAccessory_ = accessory;
    if (!accessory)
        return;
    LogShop("ShopManager: Store Accessory {} selected...", SimpleTypeName(typeid(*accessory)));
    // The link back lets the accessory look products up and report failures here.
    accessory->shopManager = this;
}

void ShopManager::BuyProduct(const std::string& productId) {
    // Takes the same path as a failure reported by the store, so `ProcessFailedPurchase` runs for
    // both.
    if (!isInitialised_)
        return OnPurchaseFailed(productId, "PurchasingUnavailable");
    // Told before the store is asked, so that the accessory already knows the product when the
    // purchase arrives.
    if (storeAccessory_)
        storeAccessory_->OnPurchaseStarted(productId);
    store_.InitiatePurchase(productId);
}

void ShopManager::OnInitialized(const std::vector<platform::StoreProduct>& products) {
    isInitialised_ = true;
    ProcessInitialisationStatus(true);
    LogShop("ShopManager: Store initialised, IAP available");
    // A product that the store does not list keeps the price it came with. Entries that share an
    // id all get the same price.
    for (ShopProduct& product : catalogue_)
        if (const auto offer = std::ranges::find(products, product.platformId, &platform::StoreProduct::id);
            offer != products.end())
            product.price = offer->localizedPrice;
    StoreProductsReceived();
}

void ShopManager::OnInitializeFailed(const std::string& reason) {
    isInitialised_ = false;
    ProcessInitialisationStatus(false);
    LogShop("ShopManager: Store failed to initialise, IAP will not be available for reason '{}'", reason);
}

PurchaseProcessingResult ShopManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    LogShop("ShopManager: Item '{}' Processing Purchase...", purchase.productId);
    // The accessory's answer tells the store whether the purchase is finished or stays open for a
    // later confirmation.
    if (storeAccessory_)
        return storeAccessory_->ProcessPurchase(store_, purchase);
    LogShop("ShopManager: No Store Accessory found, the plain store logic applies");
    return PurchaseProcessingResult::Complete;
}

void ShopManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    LogShop("ShopManager: OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    ProcessFailedPurchase(productId);
}
