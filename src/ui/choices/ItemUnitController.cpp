/*
 * Builds a row of tiles from one of the player's catalogues and keeps one of them marked. A tap
 * reaches `SetItemUnitAsSelected` by position, which checks the entry's kind, marks the tile,
 * emits `OnItemUnitSelected` and plays a sound. `SetInitialItemUnit` takes the other path: it
 * looks up the present choice, marks it by comparison and emits the same signal without a sound.
 * Nothing here writes the choice back to the globals.
 */
#include "ui/choices/ItemUnitController.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "foundation/player/GlobalsManager.h"

#include <stdexcept>

namespace {

template <class Entry>
engine::Picture PictureOf(const Entry& entry) {
    return entry.image;
}

// Overload resolution prefers this to the template for rule variants. The lower-case server name
// picks the emblem, so "Abc" looks for "rules/abc"; failing that, the first rule icon serves, or
// an empty picture when there are none.
engine::Picture PictureOf(const GameType& rules) {
    const std::string emblem = "rules/" + engine::Text::Lower(rules.serverName);
    if (engine::Picture::Exists(emblem))
        return engine::Picture::Load(emblem);
    return rules.images.empty() ? engine::Picture() : rules.images.front();
}

template <class Table>
std::vector<ItemUnit> MakeTiles(const Table& catalogue, const engine::Item& grid) {
    std::vector<ItemUnit> units;
    for (const auto& entry : catalogue.GetList()) {
        const engine::Item tile = grid.Create(
            "ui/choices/ItemUnit.qml",
            {{"objectName", entry->serverName}, {"key", entry->localizationKey}, {"art", PictureOf(*entry)}});
        // The unit holds its own copy of the entry, not a pointer into the catalogue.
        units.emplace_back(*entry, tile.As<engine::Button>());
    }
    return units;
}

// Kinds without a case here get no tiles.
std::vector<ItemUnit> MakeTilesFor(ItemType itemType, const engine::Item& grid) {
    const UserGlobals& globals = GlobalsManager::Globals();
    switch (itemType) {
    case ItemType::Cards: return MakeTiles(globals.GetCardsTypes(), grid);
    case ItemType::Game: return MakeTiles(globals.GetGameTypes(), grid);
    case ItemType::Points: return MakeTiles(globals.GetPointsTypes(), grid);
    default: return {};
    }
}

} // namespace

ItemUnitController::ItemUnitController(ItemType itemType, std::vector<ItemUnit> itemUnits)
    : itemType_(itemType), itemUnits_(std::move(itemUnits)) {}

ItemUnitController::ItemUnitController(ItemType itemType, const engine::Item& grid)
    : ItemUnitController(itemType, MakeTilesFor(itemType, grid)) {}

// Each handler captures its tile's position, so `itemUnits_` must keep its order and size
// afterwards.
void ItemUnitController::Awake() {
    int index = 0;
    for (const ItemUnit& unit : itemUnits_)
        unit.Tile().OnClick(*this, [this, place = index++] { SetItemUnitAsSelected(place); });
}

CatalogueEntry ItemUnitController::CurrentEntry() const {
    const UserGlobals& globals = GlobalsManager::Globals();
    switch (itemType_) {
    case ItemType::Cards: return globals.CardsType();
    case ItemType::Game: return globals.GameType();
    case ItemType::Points: return globals.PointsType();
    default: return {};
    }
}

void ItemUnitController::SetInitialItemUnit() {
    if (itemType_ == ItemType::Frame)
        return;
    // The entry is reported even when no tile stands for it.
    const CatalogueEntry current = CurrentEntry();
    SetItemUnitAsSelected(current);
    OnItemUnitSelected.Emit(current);
}

// An entry that matches no tile clears every mark.
void ItemUnitController::SetItemUnitAsSelected(const CatalogueEntry& entry) {
    for (const ItemUnit& unit : itemUnits_)
        unit.SetSelected(unit.StandsFor(entry));
}

void ItemUnitController::SetItemUnitAsSelected(int index) {
    // `at` throws for an index outside the row; a negative one becomes a huge unsigned number and
    // throws as well.
    const ItemUnit& chosen = itemUnits_.at(static_cast<std::size_t>(index));
    for (const ItemUnit& unit : itemUnits_)
        unit.SetSelected(false);
    // Checked before marking and reporting, so that outside Frame rows an entry of the wrong kind
    // reaches no listener.
    SaveSelectedItemUnit(chosen.ItemUnitSO());
    chosen.SetSelected(true);
    OnItemUnitSelected.Emit(chosen.ItemUnitSO());
    AudioManager::Play(AudioManagerHelper::MenuItem);
}

// Stores nothing; it only compares positions in the variant. A rule variant (index 2) in a deck
// row (index 1) throws. Frame rows are exempt because `CurrentEntry` has no entry to compare with.
void ItemUnitController::SaveSelectedItemUnit(const CatalogueEntry& entry) const {
    if (itemType_ != ItemType::Frame && entry.index() != CurrentEntry().index())
        throw std::invalid_argument("The tile \"" + ServerNameOf(entry) + "\" is of the wrong kind for its row");
}
