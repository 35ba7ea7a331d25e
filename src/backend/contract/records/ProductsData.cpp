/*
 * Keeps the amount that fits a currency type, and finds products by store id.
 */
#include "backend/contract/records/ProductsData.h"

#include <algorithm>

void ShopItem::SetPrice(int baseAmount, int premiumAmount) {
    // With `None` the old price stays. Amounts of 50 and 3 give 50 for `Base` and 3 for `Premium`.
    if (currencyType != CurrencyType::None)
        price = currencyType == CurrencyType::Base ? baseAmount : premiumAmount;
}

void ShopProduct::SetCurrency(int baseAmount, int premiumAmount) {
    if (currencyType != CurrencyType::None)
        currency = currencyType == CurrencyType::Base ? baseAmount : premiumAmount;
}

const ShopProduct& ProductsData::GetProduct(std::string_view platformId) const {
    const auto found = std::ranges::find(catalogue, platformId, &ShopProduct::platformId);
    // The reference points into `catalogue`, so it must not outlive a change to that vector.
    return found == catalogue.end() ? GetDefaultProduct() : *found;
}

const ShopProduct& ProductsData::GetDefaultProduct() {
    static const ShopProduct product{
        .platformId = "Default", .title = "Default", .description = "Default", .category = "Default"};
    return product;
}
