/*
 * Builds the tables of choices from JSON, one text per catalogue. Load runs ReadCatalogue for
 * each, which fills the names that all entries share, leaves the rest to the ReadDetails overload
 * for the entry's type, and adds the entry to the table. Missing or damaged JSON ends the load
 * with an exception, while a missing picture only leaves its field empty.
 */
#include "foundation/catalogues/Catalogues.h"

#include "engine/io/Resources.h"
#include "foundation/data/JsonFields.h"

#include <stdexcept>

namespace {

/// A choice stays usable without its picture.
engine::Picture Art(std::string_view name) {
    return engine::Picture::Exists(name) ? engine::Picture::Load(name) : engine::Picture();
}

void ReadDetails(const JsonFields& row, CardsType& deck) {
    deck.localizationKey = row.Text("localizationKey");
    deck.image = Art(row.Text("image"));
    deck.back = Art(row.Text("back"));
    deck.card1 = Art(row.Text("card1"));
    deck.card7 = Art(row.Text("card7"));
    deck.card10 = Art(row.Text("card10"));
}

void ReadDetails(const JsonFields& row, GameType& rules) {
    rules.localizationKey = row.Text("localizationKey");
    for (const std::string& icon : row.Texts("images")) {
        // An icon that is not found still adds an empty picture, so the later ones keep their
        // positions.
        rules.images.push_back(Art(icon));
    }
}

void ReadDetails(const JsonFields& row, PointsType& length) {
    length.localizationKey = row.Text("localizationKey");
    length.image = Art(row.Text("image"));
}

void ReadDetails(const JsonFields& row, ListItemType& item) {
    item.image = Art(row.Text("image"));
    row.Read("requirements", item.requirements);
    row.Read("status", item.status);
    // Without this member the id stays 0.
    row.Read("id", item.id);
}

/// Fills the table from the catalogue's "entries", and returns the whole file.
template <class Entry>
JsonFields ReadCatalogue(const std::string& name, EnumLookupTable<std::shared_ptr<Entry>>& table) {
    // A missing text becomes an empty one, which is no JSON object, so both failures reach the
    // throw below.
    const auto file = JsonFields::Parse(engine::Resources::Text("catalogues/" + name).value_or(""));
    if (!file) {
        throw std::runtime_error("The catalogue of " + name + " is missing or damaged");
    }
    for (const JsonFields& row : file->Rows("entries")) {
        // Some tables hold pointers to const entries; const is dropped here so that the entry can
        // be filled before it is shared.
        const auto entry = std::make_shared<std::remove_const_t<Entry>>();
        entry->name = row.Text("name");
        entry->serverName = row.Text("serverName");
        ReadDetails(row, *entry);
        table.Add(entry->serverName, entry);
    }
    return *file;
}

} // namespace

engine::Picture FramesTypeTable::GetVisuals(const KeyValue<std::string, int>& reward, int /*index*/) const {
    const auto frame = GetByString(reward.Key + "_" + std::to_string(reward.Value));
    return frame ? frame->image : engine::Picture();
}

Catalogues Catalogues::Load() {
    Catalogues catalogues;
    ReadCatalogue("decks", catalogues.decks);
    ReadCatalogue("rules", catalogues.rules);
    ReadCatalogue("lengths", catalogues.lengths);
    // The default's name stands beside "entries", which is why the whole file is returned.
    catalogues.defaultFacebookIcon = Art(ReadCatalogue("avatars", catalogues.avatars).Text("defaultFacebookIcon"));
    catalogues.defaultFrame = Art(ReadCatalogue("frames", catalogues.frames).Text("defaultFrame"));
    return catalogues;
}
