#pragma once

#include "foundation/events/ScreenEvents.h"
#include "foundation/events/Subscribed.h"
#include "screens/home/AutopromoCreator.h"
#include "services/shop/PurchaseEvents.h"
#include "ui/views/ViewBase.h"

class FreeProduct;
class ProductIcon;
class ShopCategoryElement;

/// The shop: this week's product, the free spot, and a section for each category with promotion banners between them.
/// It is stocked on its first entry, and again whenever more of the catalogue arrives.
class ShopScreen : public Subscribed<ViewBase>,
                   public IShopOpenerCallback,
                   public IInAppPurchaserStatusCallbacks,
                   public IShopCatalogueChanged {
public:
    explicit ShopScreen(std::vector<AutopromoTemplate> templateAutopromos = BuiltInAutopromos());

    /// The free spot is open.
    bool CanFreeProductsBePurchased() const;
    /// Shows the next weekly product, without saving that.
    void DebugCycleWeeklyProduct();

    void EnterScreen() override;

    void OpenShop(const std::string& section) override;
    void ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                 ShopProduct::CurrencyType currencyType) override;
    void OnCatalogueChanged() override;

protected:
    void AwakeScreen() override;
    void EnterScreenOnce() override { Stock(); }

private:
    static std::vector<AutopromoTemplate> BuiltInAutopromos();

    void Stock();
    void InitWeeklyProduct(const std::vector<ShopProduct>& products);
    void InitCategories(const ShopCategories& categories, const std::vector<ShopProduct>& products);
    void InitProducts(std::vector<ShopProduct> products);
    void LocalizeProducts();

    ShopCategoryElement* SectionNamed(std::string_view name) const;
    void ShowSection(const std::string& name);
    void CenterItem(const engine::Item& item);
    void PlayActiveSectionAnimation(const engine::Item& section);

    std::vector<AutopromoTemplate> templateAutopromos_;
    engine::Weak<FreeProduct> freeProduct_;
    /// Owns the tiles, sections and banners.
    engine::Weak<engine::SceneObject> stock_;
    std::vector<ShopProduct> weeklyProducts_;
    std::size_t weeklyIndex_ = 0;
    engine::Weak<ProductIcon> weeklyProductIcon_;
};
