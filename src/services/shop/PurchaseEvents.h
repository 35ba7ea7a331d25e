#pragma once

#include "backend/contract/records/ProductsData.h"
#include "foundation/events/IGlobalEvent.h"
#include "services/shop/ShopCategories.h"

/// Requests to the store layer.
struct IInAppPurchaserCallbacks : virtual IGlobalEvent {
    /// Buys the product with that `platformId`. It ends in one `ProductPurchaseComplete`, at once if the store is not
    /// ready. The player may take long over it, so switch off the time-out of a loader.
    virtual void BuyProduct(const std::string& productId) = 0;
    /// Both hand out copies, which are empty until the backend has answered.
    virtual void GetCatalogueData(std::vector<ShopProduct>& catalogue) = 0;
    virtual void GetCategoriesData(ShopCategories& categories) = 0;
};

struct IInAppPurchaserStatusCallbacks : virtual IGlobalEvent {
    /// On success the backend has credited the product; that may also be a purchase left open by an earlier run. On
    /// failure `currencyAdded` is -1, and `product` is null when the catalogue lacks it. It lasts only for the call.
    virtual void ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                         ShopProduct::CurrencyType currencyType) = 0;
};

/// The catalogue, the categories or the store's prices have arrived.
struct IShopCatalogueChanged : virtual IGlobalEvent {
    virtual void OnCatalogueChanged() = 0;
};
