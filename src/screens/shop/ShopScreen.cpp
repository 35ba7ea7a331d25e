/*
 * Builds the shop from the catalogue and leads the player to a requested section. Stock fetches
 * products and categories through events, then makes the weekly tile, the sections with their
 * banners, and the product tiles, all under one scene object that the next stocking replaces.
 * OpenShop either scrolls at once or leaves the section's name in the view model, where
 * EnterScreen picks it up after a short delay. Sections are looked up among the children of the
 * stock, so it must exist before one is shown.
 */
#include "screens/shop/ShopScreen.h"

#include "engine/core/Text.h"
#include "engine/system/Localization.h"
#include "engine/views/Flow.h"
#include "screens/home/Autopromos.h"
#include "screens/shop/ProductIcon.h"
#include "screens/shop/ShopCategoryElement.h"
#include "screens/shop/ShopLightController.h"
#include "screens/shop/WeeklyRotation.h"
#include "services/shop/FreeProduct.h"
#include "services/shop/ShopLog.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

#include <algorithm>

namespace {

constexpr float kSectionDelay = 0.2F;
constexpr float kSectionAnimationScaleAddition = 0.04F;
constexpr float kSectionAnimationDuration = 0.6F;

class WeeklyProductIcon : public ProductIcon {
public:
    static constexpr const char* kQmlFile = "screens/shop/WeeklyProductIcon.qml";

    using ProductIcon::ProductIcon;
};

ShopViewModel& Model() {
    return UIViewExtensions::GetViewModel<ShopViewModel>();
}

} // namespace

ShopScreen::ShopScreen(std::vector<AutopromoTemplate> templateAutopromos)
    : Subscribed("screens/shop/ShopScreen.qml",
                 {.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}),
      templateAutopromos_(std::move(templateAutopromos)) {}

std::vector<AutopromoTemplate> ShopScreen::BuiltInAutopromos() {
    // The game promoted is the one the player is not in: Briscola in the Scopa edition, Scopa
    // otherwise.
    const auto other = Edition::Current().IsScopa() ? Edition::Game::Briscola : Edition::Game::Scopa;
    return {autopromos::LightWheel(), autopromos::Game(Edition(other))};
}

void ShopScreen::AwakeScreen() {
    freeProduct_ = Add<FreeProduct>(Find("freeSpot"));
    Add<ShopLightController>(Root());
    engine::Localization::Changed().Connect(*this, [this] { LocalizeProducts(); });
}

void ShopScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Invoke("GoToSection", kSectionDelay, [this] {
        // Taking the name out of the model empties it, so the next plain visit does not scroll to
        // the same section again.
        if (const std::string section = std::exchange(Model().newSection, ""); !section.empty())
            ShowSection(section);
    });
}

void ShopScreen::OpenShop(const std::string& section) {
    // The shop is already in view, so no entry would follow to pick up a name left in the model.
    if (engine::Flow::IsAt(View().Name()))
        return ShowSection(section);
    Model().newSection = section;
    engine::Flow::Send("UI", "Shop");
}

void ShopScreen::ProductPurchaseComplete(bool /*success*/, const ShopProduct* /*product*/, int /*currencyAdded*/,
                                         ShopProduct::CurrencyType /*currencyType*/) {
    // Takes away the loader that the tile put up, whether the purchase succeeded or failed.
    if (const auto bar = TopBar::Instance())
        bar->ShowLoader(false);
}

void ShopScreen::OnCatalogueChanged() {
    // Before the first entry there is nothing to renew; EnterScreenOnce will fetch the catalogue
    // as it stands then.
    if (stock_)
        Stock();
}

bool ShopScreen::CanFreeProductsBePurchased() const {
    return freeProduct_ && freeProduct_->IsAvailable();
}

void ShopScreen::DebugCycleWeeklyProduct() {
    if (!weeklyProductIcon_)
        return;
    // Wraps round: with three products, index 2 is followed by 0. The list cannot be empty here,
    // since the icon is made only when it has products.
    weeklyIndex_ = (weeklyIndex_ + 1) % weeklyProducts_.size();
    weeklyProductIcon_->Setup(weeklyProducts_[weeklyIndex_]);
}

void ShopScreen::Stock() {
    std::vector<ShopProduct> products;
    ShopCategories categories;
    EventSystem::Raise(&IInAppPurchaserCallbacks::GetCatalogueData, products);
    EventSystem::Raise(&IInAppPurchaserCallbacks::GetCategoriesData, categories);
    // The id names the buy button, the picture and the purchase itself, so a product without one
    // cannot be sold.
    std::erase_if(products, [](const ShopProduct& product) { return product.platformId.empty(); });

    if (stock_)
        stock_->Destroy();
    stock_ = Object().CreateChild("Stock");
    // The order matters: InitProducts looks for the sections that InitCategories has made, and it
    // takes the product list away, so it comes last.
    InitWeeklyProduct(products);
    InitCategories(categories, products);
    InitProducts(std::move(products));
    // Only product tiles count; banners alone still leave the shop empty.
    Root().Set("empty", !stock_->GetInChildren<ProductIcon>());
}

void ShopScreen::InitWeeklyProduct(const std::vector<ShopProduct>& products) {
    weeklyProducts_ = products;
    std::erase_if(weeklyProducts_, [](const ShopProduct& product) { return product.category != "WEEKLY"; });
    // Cleared first, so that a catalogue without weekly products leaves no icon for
    // DebugCycleWeeklyProduct.
    weeklyProductIcon_ = nullptr;
    if (weeklyProducts_.empty())
        return;

    // An empty list has returned above, as CheckWeeklyProduct needs a count of at least one.
    weeklyIndex_ = static_cast<std::size_t>(CheckWeeklyProduct(static_cast<int>(weeklyProducts_.size())));
    weeklyProductIcon_ = ItemComponent::Create<WeeklyProductIcon>(*stock_, Find("weekly"));
    weeklyProductIcon_->Setup(weeklyProducts_[weeklyIndex_]);
}

void ShopScreen::InitCategories(const ShopCategories& categories, const std::vector<ShopProduct>& products) {
    if (categories.categories.empty())
        LogShop("Shop Categories data is null in the Shop Screen! Unable to initialise the Shop View!");

    const engine::Item container = Find("sections");
    auto banner = templateAutopromos_.begin();
    for (const ShopCategory& category : categories.categories) {
        // A category without products gets no section, which would be headings over a bare shelf.
        if (!category.isCreatedInShop || std::ranges::count(products, category.name, &ShopProduct::category) == 0)
            continue;
        ItemComponent::Create<ShopCategoryElement>(*stock_, container).Setup(category);
        // One banner follows each section while they last. Three sections and two banners give
        // section, banner, section, banner, section.
        if (banner != templateAutopromos_.end())
            (banner++)->Instantiate(*stock_, container);
    }
    // With fewer sections than banners, the rest go at the end, so every banner is shown even when
    // there are no categories.
    for (; banner != templateAutopromos_.end(); ++banner)
        banner->Instantiate(*stock_, container);
}

void ShopScreen::InitProducts(std::vector<ShopProduct> products) {
    // Cheapest first; products of equal price keep their catalogue order.
    std::ranges::stable_sort(products, {}, &ShopProduct::priceValue);
    for (ShopProduct& product : products)
        if (ShopCategoryElement* section = SectionNamed(product.category))
            ItemComponent::Create<ProductIcon>(section->Object(), section->Container()).Setup(std::move(product));
}

void ShopScreen::LocalizeProducts() {
    for (ProductIcon* tile : Object().GetAllInChildren<ProductIcon>())
        tile->LocalizeName();
    for (ShopCategoryElement* section : Object().GetAllInChildren<ShopCategoryElement>())
        section->UpdateVisuals();
}

// Needs a stock; it returns null for a category that was given no section, and InitProducts then
// makes no tile for the product.
ShopCategoryElement* ShopScreen::SectionNamed(std::string_view name) const {
    for (ShopCategoryElement* section : stock_->GetAllInChildren<ShopCategoryElement>())
        if (section->GetName() == name)
            return section;
    return nullptr;
}

void ShopScreen::ShowSection(const std::string& name) {
    // Only the requested name is put in capitals, so it matches categories whose own names are in
    // capitals.
    const std::string upper = engine::Text::Upper(name);
    if (upper == "FREE")
        CenterItem(freeProduct_->Root());
    else if (const ShopCategoryElement* section = SectionNamed(upper))
        CenterItem(section->Root());
    else
        CLog::Log("Game", "Unable to find section '" + upper + "' to display!");
}

void ShopScreen::CenterItem(const engine::Item& item) {
    const engine::Item scroll = Find("scroll");
    // Glides by the distance between the centres: an item centred at 900 in a view centred at 500
    // moves by 400.
    scroll.Call("glideBy", {item.CanvasRect().Centre().y - scroll.CanvasRect().Centre().y});
    PlayActiveSectionAnimation(item);
}

void ShopScreen::PlayActiveSectionAnimation(const engine::Item& section) {
    // The item is captured by value because the tween runs on after this call. The delay holds the
    // pulse back while the list glides.
    Tween({.duration = kSectionAnimationDuration, .delay = kSectionDelay, .unscaled = true}, [section](float progress) {
        section.SetScale(1 + kSectionAnimationScaleAddition * engine::Punch(progress));
    });
}
