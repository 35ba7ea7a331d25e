#pragma once

struct ShopProduct;

/// What a purchase changes on this device. The backend has credited it already.
class ShopPurchase {
public:
    virtual ~ShopPurchase() = default;

    virtual void Process(const ShopProduct& product) = 0;
};

/// Adds the product's coins or gems.
class ShopPurchaseCurrency : public ShopPurchase {
public:
    void Process(const ShopProduct& product) override;
};

/// Switches the adverts off, and says so.
class ShopPurchaseRemoveAds : public ShopPurchase {
public:
    void Process(const ShopProduct& product) override;
};

/// Opens a chest with a fixed prize, which the chest view adds to the balance.
class ShopPurchaseMistery : public ShopPurchase {
public:
    void Process(const ShopProduct& product) override;
};
