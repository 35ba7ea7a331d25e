#pragma once

#include <string>
#include <vector>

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
};
