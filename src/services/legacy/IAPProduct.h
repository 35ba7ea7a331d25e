#pragma once

#include "engine/io/Picture.h"
#include "foundation/text/Lang.h"
#include "platform/store/Store.h"

namespace IAPSystem {

/// A store product described in the app itself. The shop takes its products from the backend instead.
struct Product {
    std::string id;
    platform::ProductKind type = platform::ProductKind::Consumable;
    std::string appleId;
    platform::ProductKind appleType = platform::ProductKind::Consumable;
    std::string localiziationKey;
    engine::Picture icon;
    int reward = 0;

    const std::string& GetId() const { return id; }
    platform::ProductKind GetProductType() const { return type; }
    std::string GetName() const { return Lang::_L(localiziationKey); }
    bool IsItem(std::string_view productId) const { return productId == id || productId == appleId; }
};

} // namespace IAPSystem
