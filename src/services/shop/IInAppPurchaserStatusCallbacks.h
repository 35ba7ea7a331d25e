#pragma once

#include "backend/contract/records/ProductsData.h"
#include "foundation/events/IGlobalEvent.h"

/// The outcome of every store purchase. Listeners know the product by its `platformId`.
struct IInAppPurchaserStatusCallbacks : virtual IGlobalEvent {
    virtual void ProductPurchaseComplete(bool success, const ShopProduct& product, int currencyAdded,
                                         ShopProduct::CurrencyType currencyType) = 0;
};
