#pragma once

#include "foundation/events/Subscribed.h"
#include "services/shop/PurchaseEvents.h"
#include "services/shop/ShopPurchase.h"

#include <memory>

/// Gives each successful purchase its effect.
class ShopPurchaseHandler : public SubscribedComponent, public IInAppPurchaserStatusCallbacks {
public:
    /// Null for a product with no effect here, such as the gold spin, which the light wheel sees to.
    static std::unique_ptr<ShopPurchase> GetPurchaseType(const ShopProduct& product);

    void ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                 ShopProduct::CurrencyType currencyType) override;
};
