#pragma once

#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "services/shop/PurchaseEvents.h"
#include "services/shop/ShopManager.h"

/// The app's store front. After each online login, until the store has started, it loads the catalogue and the
/// categories from the backend; and it answers the bus.
class SuiteShopManager : public Subscribed<ShopManager>, public IInAppPurchaserCallbacks, public IBackendLoginResponse {
public:
    using Subscribed::Subscribed;

    void BuyProduct(const std::string& productId) override { ShopManager::BuyProduct(productId); }
    void GetCatalogueData(std::vector<ShopProduct>& catalogue) override { catalogue = Catalogue(); }
    void GetCategoriesData(ShopCategories& categories) override { categories = shopCategories_; }
    void OnBackendLoginDataReceived(bool isOnline) override;

protected:
    void StoreProductsReceived() override;
    void ProcessFailedPurchase(const std::string& productId) override;
    void ProcessInitialisationStatus(bool success) override;

private:
    void OnProducts(const ProductsData* products);
    void OnCategories(const BCGSData* reply);

    ShopCategories shopCategories_;
};
