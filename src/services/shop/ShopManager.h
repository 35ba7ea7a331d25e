#pragma once

#include "backend/contract/records/ProductsData.h"
#include "engine/scene/Component.h"
#include "services/shop/ProductTypeConverter.h"

class StoreAccessory;

/// A store front: it offers a catalogue through the platform's store, and hands each paid purchase to the
/// `StoreAccessory` on its object.
class ShopManager : public engine::Component, public platform::StoreListener {
public:
    explicit ShopManager(platform::Store& store, ProductTypeConverter productTypeConverter = {});

    const std::vector<ShopProduct>& Catalogue() const { return catalogue_; }
    /// Null, after a log line, when the catalogue has no product with that store id.
    const ShopProduct* GetProductData(std::string_view productId) const;

    /// Fails the purchase while the store is not ready.
    void BuyProduct(const std::string& productId);

    void OnInitialized(const std::vector<platform::StoreProduct>& products) override;
    void OnInitializeFailed(const std::string& reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

protected:
    void InitStore(std::vector<ShopProduct> catalogue);
    bool IsInitialised() const { return isInitialised_; }

    /// The catalogue has its prices.
    virtual void StoreProductsReceived() {}
    virtual void ProcessFailedPurchase(const std::string& /*productId*/) {}
    virtual void ProcessInitialisationStatus(bool /*success*/) {}

private:
    std::vector<platform::ProductDefinition> Definitions() const;
    void InitAccessoryStore();

    platform::Store& store_;
    ProductTypeConverter productTypeConverter_;
    std::vector<ShopProduct> catalogue_;
    engine::Weak<StoreAccessory> storeAccessory_;
    bool isInitialised_ = false;
};
