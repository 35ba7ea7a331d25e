#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "ui/choices/ItemUnit.h"

/// A set of tiles for one of the player's choices. It marks the chosen tile and reports its entry; whoever listens
/// stores the choice.
class ItemUnitController : public engine::Component {
public:
    ItemUnitController(ItemType itemType, std::vector<ItemUnit> itemUnits);
    /// Makes a tile, named by its server name, for every deck, rule variant or match length. `grid` is an
    /// ItemUnitGrid.qml.
    ItemUnitController(ItemType itemType, const engine::Item& grid);

    /// Marks and reports the player's present choice. Frames have none.
    void SetInitialItemUnit();
    /// Only marks.
    void SetItemUnitAsSelected(const CatalogueEntry& entry);
    /// As a tap on that tile.
    void SetItemUnitAsSelected(int index);
    /// Throws for an entry of another kind than the tiles are for.
    void SaveSelectedItemUnit(const CatalogueEntry& entry) const;

    engine::Signal<const CatalogueEntry&> OnItemUnitSelected;

protected:
    void Awake() override;

private:
    CatalogueEntry CurrentEntry() const;

    ItemType itemType_;
    std::vector<ItemUnit> itemUnits_;
};
