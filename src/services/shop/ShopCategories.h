#pragma once

#include <optional>
#include <string>
#include <vector>

class BCGSData;

/// One section of the shop.
struct ShopCategory {
    std::string name; ///< Matched against `ShopProduct::category`.
    std::string keyTitle;
    std::string keyDescription;
    std::string keyDisclaimer; ///< Empty for none.
    bool isCreatedInShop = false;
    std::string iconsColorCode;
};

struct ShopCategories {
    std::vector<ShopCategory> categories;

    /// Reads the backend's answer for the entity "shopCategories"; nothing when it holds no entity.
    static std::optional<ShopCategories> FromEntities(const BCGSData& reply);
};
