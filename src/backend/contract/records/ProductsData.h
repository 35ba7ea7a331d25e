#pragma once

#include "backend/requests/json/BCGSData.h"
#include "engine/io/Picture.h"
#include "foundation/records/BackendData.h"

/// `Base` is coins and `Premium` is gems.
enum class ShopCurrencyType { None, Base, Premium };

/// One virtual item inside a product.
struct ShopItem {
    using CurrencyType = ShopCurrencyType;

    std::string id;
    std::string type;
    std::string description;
    std::string category;
    std::string iconUrl;
    bool consumable = false;
    bool stackable = false;
    CurrencyType currencyType = CurrencyType::None;
    int price = 0;
    BCGSData meta;

    /// Keeps the amount that `currencyType` selects.
    void SetPrice(int baseAmount, int premiumAmount);
};

/// One product of the shop's catalogue.
struct ShopProduct {
    using CurrencyType = ShopCurrencyType;

    std::string id; ///< The backend's item id.
    std::string type;
    std::string platformId; ///< The store's product id.
    std::string title;      ///< A text key.
    std::string description;
    std::string category;
    std::string iconUrl;
    std::string price;  ///< The store's price text; empty until the store has started.
    int currency = 0;   ///< How much of `currencyType` the product gives.
    int priceValue = 0; ///< The reference price, by which the shop orders its tiles.
    CurrencyType currencyType = CurrencyType::None;
    engine::Picture icon; ///< Empty until the shop has downloaded it.
    std::vector<ShopItem> items;

    /// Keeps the amount that `currencyType` selects.
    void SetCurrency(int baseAmount, int premiumAmount);
    bool IsCurrency() const { return currency > 0; }
};

struct ProductsData : BackendData {
    std::vector<ShopProduct> catalogue;

    /// The first product with this store id, else the default product.
    const ShopProduct& GetProduct(std::string_view platformId) const;
    static const ShopProduct& GetDefaultProduct();
};

/// The store's proof of one purchase.
struct PurchaseReceipt {
    std::string productId; ///< The product's `platformId`.
    std::string transactionId;
    std::string receipt;
};
