#pragma once

#include "engine/core/Owner.h"
#include "engine/io/Picture.h"

#include <string>
#include <string_view>

class CResourceLoader;

namespace Shared {

/// The table and the deck of the current match. Each game's globals extend it.
struct CGlobals {
    /// The short code of the table chosen on the home page; "free" for online matches.
    static inline std::string TYPE_TABLE_SINGLE = "free";
    static inline engine::Weak<CResourceLoader> ResourceLoader;

    /// Empty until a deck has been loaded; a table then uses the built-in one.
    static inline engine::Picture DECK_TEXTURE;
    static inline std::string DECK_UV;
    static inline std::string SELECTED_DECK = "napoletane";

    static inline engine::Picture TABLE_TEXTURE;
    static inline std::string TABLE_BACKGROUND = "Verde";
    static inline std::string BUNDLE_NAME_TABLE = "NA";

    static bool IsFreeTable() { return TYPE_TABLE_SINGLE == "free"; }

    // These do nothing beyond their bookkeeping when there is no resource loader.

    /// Starts loading the deck that the player has chosen, and logs its name after `logPrefix`.
    static void LoadFavouriteDeck(std::string_view logPrefix = "Selected Deck: ");
    /// Always the green table, whatever the name.
    static void LoadFavouriteTable(std::string_view name, bool isOnStart);
    static void LoadDefaultTable();
    static void LoadLocalPrefTable();
};

} // namespace Shared
