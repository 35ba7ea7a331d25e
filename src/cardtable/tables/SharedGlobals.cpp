/*
 * Passes requests for decks and tables to the resource loader, with the shared static fields as
 * the common state. The loader is held weakly, so each method checks that it still exists before
 * calling it.
 */
#include "cardtable/tables/SharedGlobals.h"

#include "cardtable/loading/CResourceLoader.h"
#include "engine/core/Text.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

namespace Shared {

void CGlobals::LoadFavouriteDeck(std::string_view logPrefix) {
    // Set before the loader is called, which gets no name as an argument.
    SELECTED_DECK = engine::Text::Lower(GlobalsManager::Globals().GetCardsType());
    CLog::Log("Cards", std::string(logPrefix) + SELECTED_DECK);
    // The old picture and its layout are dropped together, even when no loader is there to bring
    // new ones.
    DECK_TEXTURE = {};
    DECK_UV.clear();
    if (ResourceLoader)
        ResourceLoader->LoadSelectedDeck();
}

void CGlobals::LoadFavouriteTable(std::string_view, bool isOnStart) {
    if (ResourceLoader)
        ResourceLoader->LoadTable("Verde", isOnStart);
}

void CGlobals::LoadDefaultTable() {
    if (ResourceLoader)
        ResourceLoader->LoadDefaultTextureTable();
}

void CGlobals::LoadLocalPrefTable() {
    if (ResourceLoader)
        ResourceLoader->LoadLocalTextureTable("currentTable_guest");
}

} // namespace Shared
