#pragma once

#include "engine/views/Value.h"
#include "foundation/catalogues/CatalogueEntries.h"
#include "ui/ItemComponent.h"

/// Shows a point target and a rule variant as icons, on any item with a list of `icons`.
class GameStyleDisplay : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    void SetUp(const GameType& type, const engine::Picture& iconPoints) const {
        engine::Value::List icons{iconPoints};
        icons.insert(icons.end(), type.images.begin(), type.images.end());
        Root().Set("icons", icons);
    }
};
