#pragma once

#include "services/shop/ShopCategories.h"
#include "ui/ItemComponent.h"

/// The section of one category: its headings over a shelf for the tiles.
class ShopCategoryElement : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "screens/shop/ShopCategoryElement.qml";

    using ItemComponent::ItemComponent;

    void Setup(ShopCategory category);
    void UpdateVisuals();

    const std::string& GetName() const { return category_.name; }
    engine::Item Container() const { return Find("shelf"); }

private:
    ShopCategory category_;
};
