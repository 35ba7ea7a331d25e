#pragma once

#include "engine/views/Controls.h"
#include "foundation/catalogues/CatalogueEntries.h"

#include <variant>

/// An entry of any catalogue, or none.
using CatalogueEntry = std::variant<std::monostate, CardsType, GameType, PointsType, ListItemType>;

/// Empty for no entry.
std::string ServerNameOf(const CatalogueEntry& entry);

/// A tile that stands for a catalogue entry: the kit's `Tile`, or any button with a `selected` property.
class ItemUnit {
public:
    ItemUnit(CatalogueEntry itemUnit, engine::Button tile) : itemUnit_(std::move(itemUnit)), tile_(std::move(tile)) {}

    const CatalogueEntry& ItemUnitSO() const { return itemUnit_; }
    const engine::Button& Tile() const { return tile_; }
    void SetSelected(bool selected) const { tile_.Set("selected", selected); }
    bool StandsFor(const CatalogueEntry& entry) const;

private:
    CatalogueEntry itemUnit_;
    engine::Button tile_;
};
