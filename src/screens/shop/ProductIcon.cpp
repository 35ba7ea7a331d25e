/*
 * Shows one product for sale and carries its purchase from the tap to the result. Setup stores the
 * product and fills the tile from it, while the picture comes later through the loader's callback.
 * A tap switches the button off and raises BuyProduct; ProductPurchaseComplete switches it on
 * again when the result names this tile's product.
 */
#include "screens/shop/ProductIcon.h"

#include "cardtable/loading/CResourceLoader.h"
#include "engine/core/Text.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "ui/popups/PopupManager.h"
#include "ui/rewards/RewardIconController.h"
#include "ui/topbar/TopBar.h"

using CurrencyType = ShopProduct::CurrencyType;

namespace {

engine::Color RewardColor(CurrencyType type) {
    if (type == CurrencyType::None)
        return {};
    return RewardIconController::BuiltIn().GetTextColor(type == CurrencyType::Premium ? "currencyPremium" : "coins");
}

std::string RewardText(const ShopProduct& product) {
    // The amount of such a product is hidden, whatever its currency says.
    if (engine::Text::Contains(product.platformId, "mistery"))
        return "???";
    return product.IsCurrency() ? Util::InserThousandInToString(product.currency) : "";
}

} // namespace

void ProductIcon::Awake() {
    buttonPurchase_ = Find<engine::Button>("buy");
    buttonPurchase_.OnClick(*this, [this] { OnPurchaseClicked(); });
}

void ProductIcon::Setup(ShopProduct product) {
    product_ = std::move(product);
    // The handle was taken in Awake under the name "buy", so Awake must run before Setup; after
    // this line the button answers to the id of its product.
    buttonPurchase_.SetName("buy/" + product_.platformId);
    buttonPurchase_.SetText(product_.price);
    LocalizeName();
    ShowReward();
    LoadPicture();
}

void ProductIcon::LocalizeName() {
    Find<engine::Label>("productName").SetText(Lang::TranslateIfKey(product_.title));
}

void ProductIcon::ShowReward() {
    const auto label = Find<engine::Label>("productReward");
    label.SetText(RewardText(product_));
    label.Set("color", RewardColor(product_.currencyType));
}

void ProductIcon::LoadPicture() {
    CResourceLoader* loader = CResourceLoader::Instance();
    if (!loader)
        return;
    // Setup may give the tile another product while a picture loads. The id captured here is that
    // of the request, so a late picture for "a" is dropped once the tile shows "b".
    const auto show = [this, id = product_.platformId](const std::string&, const engine::Picture& picture) {
        if (id != product_.platformId)
            return;
        product_.icon = picture;
        Find<engine::Image>("productPicture").SetPicture(picture);
    };
    loader->LoadSprite("icon-" + product_.platformId, product_.iconUrl, Guard(show), [](const std::string&) {});
}

void ProductIcon::OnPurchaseClicked() {
    // Without a price nothing is bought: the player gets a popup and the button stays usable.
    if (product_.price.empty()) {
        PopupManager::Instance().Show("ErrorNoPaymentMethodAvailableAndroid");
        return;
    }

    buttonPurchase_.SetInteractable(false);
    if (const auto bar = TopBar::Instance()) {
        bar->ShowLoader(true);
        bar->DisableLoaderPopup();
    }
    EventSystem::Raise(&IInAppPurchaserCallbacks::BuyProduct, product_.platformId);
}

void ProductIcon::ProductPurchaseComplete(bool success, const ShopProduct* product, int /*currencyAdded*/,
                                          CurrencyType currencyType) {
    // Results for other tiles' products arrive here too, and one without a product matches no
    // tile.
    if (!product || product->platformId != product_.platformId)
        return;
    // A failed purchase also frees the button, so that it can be tried again.
    buttonPurchase_.SetInteractable(true);

    const auto bar = TopBar::Instance();
    // The coins fly from the picture only if currency was gained and the tile can be seen.
    if (success && currencyType != CurrencyType::None && bar && Root().IsVisible())
        bar->PlayCurrencyAttractor(currencyType == CurrencyType::Base ? TopBar::AttractorType::Base
                                                                      : TopBar::AttractorType::Premium,
                                   Find("productPicture"));
}
