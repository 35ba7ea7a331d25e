/*
 * Reads the shop's categories from a backend reply. Each member of the first entity's data object
 * becomes one category, named after its key.
 */
#include "services/shop/ShopCategories.h"

#include "backend/requests/json/BCGSData.h"

std::optional<ShopCategories> ShopCategories::FromEntities(const BCGSData& reply) {
    const auto entities = reply.GetBCGSDataList("entityList");
    // No entity means no result at all, whereas an entity without data gives a result with no
    // categories.
    if (!entities || entities->empty())
        return std::nullopt;

    ShopCategories result;
    const BCGSData data = entities->front().GetObject("data").value_or(BCGSData());
    for (const auto& [name, value] : data.BaseData()) {
        const BCGSData fields = data.GetObject(name).value_or(BCGSData());
        // The flag arrives as text, and only the exact word "true" sets it; "True" or "1" leaves
        // it false.
        result.categories.push_back({.name = name,
                                     .keyTitle = fields.GetString("Title Key"),
                                     .keyDescription = fields.GetString("Description Key"),
                                     .keyDisclaimer = fields.GetString("Disclaimer Key"),
                                     .isCreatedInShop = fields.GetString("Is Created In Shop") == "true",
                                     .iconsColorCode = fields.GetString("Icons Color Code")});
    }
    return result;
}
