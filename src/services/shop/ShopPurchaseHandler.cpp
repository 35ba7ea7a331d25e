/*
 * Listens for finished purchases and applies the effect that fits the product's category. The
 * effect object lives only for the one call.
 */
#include "services/shop/ShopPurchaseHandler.h"

namespace {

// Weekly offers share a category although their effects differ, so the id decides here.
std::unique_ptr<ShopPurchase> GetWeeklyPurchaseType(const ShopProduct& product) {
    if (product.id == "coins_pack_mistery")
        return std::make_unique<ShopPurchaseMistery>();
    if (product.id == "coins_pack_small")
        return std::make_unique<ShopPurchaseCurrency>();
    return nullptr;
}

} // namespace

std::unique_ptr<ShopPurchase> ShopPurchaseHandler::GetPurchaseType(const ShopProduct& product) {
    if (product.category == "CURRENCY BASE" || product.category == "GEM")
        return std::make_unique<ShopPurchaseCurrency>();
    if (product.category == "ADS REMOVAL")
        return std::make_unique<ShopPurchaseRemoveAds>();
    if (product.category == "WEEKLY")
        return GetWeeklyPurchaseType(product);
    return nullptr;
}

void ShopPurchaseHandler::ProductPurchaseComplete(bool success, const ShopProduct* product, int /*currencyAdded*/,
                                                  ShopProduct::CurrencyType /*currencyType*/) {
    // Failures come through the same event, and may carry a null product when the catalogue does
    // not know the id.
    if (!success || !product)
        return;
    if (const auto effect = GetPurchaseType(*product))
        effect->Process(*product);
}
