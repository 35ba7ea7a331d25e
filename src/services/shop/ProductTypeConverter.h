#pragma once

#include "platform/store/Store.h"

#include <string_view>

/// Turns the catalogue's type keys into the store's kinds of product.
struct ProductTypeConverter {
    std::vector<std::pair<std::string, platform::ProductKind>> types = {
        {"Consumable", platform::ProductKind::Consumable},
        {"NonConsumable", platform::ProductKind::NonConsumable},
        {"Subscription", platform::ProductKind::Subscription},
    };

    /// An unknown key is a consumable.
    platform::ProductKind GetProductType(std::string_view typeKey) const {
        for (const auto& [key, kind] : types)
            if (key == typeKey)
                return kind;
        return platform::ProductKind::Consumable;
    }
};
