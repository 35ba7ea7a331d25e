#pragma once

#include "foundation/events/Subscribed.h"
#include "services/shop/PurchaseEvents.h"
#include "ui/ItemComponent.h"

/// The tile of one product. Its button, named "buy/<platformId>", starts the purchase and stays off until the result.
class ProductIcon : public Subscribed<ItemComponent>, public IInAppPurchaserStatusCallbacks {
public:
    static constexpr const char* kQmlFile = "screens/shop/ProductIcon.qml";

    using Subscribed::Subscribed;

    void Setup(ShopProduct product);
    const ShopProduct& Product() const { return product_; }
    void LocalizeName();

    void ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                 ShopProduct::CurrencyType currencyType) override;

protected:
    void Awake() override;

private:
    void ShowReward();
    void LoadPicture();
    void OnPurchaseClicked();

    ShopProduct product_;
    engine::Button buttonPurchase_;
};
