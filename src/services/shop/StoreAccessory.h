#pragma once

#include "services/shop/ShopManager.h"

/// Completes the purchases of the `ShopManager` on the same object.
class StoreAccessory : public engine::Component {
public:
    virtual platform::PurchaseProcessingResult ProcessPurchase(platform::Store& store,
                                                               const platform::StorePurchase& purchase) = 0;

    /// The player has asked to buy that product, and is waiting for the outcome.
    virtual void OnPurchaseStarted(const std::string& /*productId*/) {}

    /// Set by the manager.
    engine::Weak<ShopManager> shopManager;

protected:
    /// Null when the catalogue has no such product.
    const ShopProduct* GetProductData(std::string_view productId) const {
        return shopManager ? shopManager->GetProductData(productId) : nullptr;
    }
};

/// The base of an accessory that leaves a purchase open at the store until it has confirmed it. Both platforms' stores
/// work that way.
class AndroidStore : public StoreAccessory {
public:
    platform::PurchaseProcessingResult ProcessPurchase(platform::Store& /*store*/,
                                                       const platform::StorePurchase& /*purchase*/) override {
        return platform::PurchaseProcessingResult::Pending;
    }
};

using AppleStore = AndroidStore;
