#pragma once

#include "engine/core/Owner.h"

#include <string>
#include <vector>

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };

/// A product that the app wants to sell.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// For a store that has no listing of its own: a text key, and the price in cents.
    std::string titleKey;
    int referencePrice = 0;
};

/// A product that the store offers.
struct StoreProduct {
    std::string id;
    std::string localizedPrice;
};

/// A product that the player has paid for.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

/// A pending purchase stays open until it is confirmed, and is reported again after every initialisation until then.
enum class PurchaseProcessingResult { Complete, Pending };

/// Hears the store, always on a later frame than the request.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

/// The outside service that takes the player's money.
class Store {
public:
    virtual ~Store() = default;

    /// Replaces the products and the listener.
    virtual void Initialise(std::vector<ProductDefinition> products, engine::Weak<StoreListener> listener) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
};

} // namespace platform
