/*
 * Selects three decks in turn while online and checks for each that its atlas arrives locally and
 * that the shared texture then has the atlas width and differs from the built-in deck.
 */
#include "backend/BackendTest.h"

#include "backend/requests/ContentAddress.h"
#include "cardtable/cards/DeckCells.h"
#include "cardtable/loading/CResourceLoader.h"
#include "support/FreshCardTable.h"

using DeckDownload = BackendTest;

TEST_F(DeckDownload, EveryDeckOfTheCatalogueComesFromTheBackend) {
    const FreshCardTable table;
    StartOnline();
    Spawn<CResourceLoader>("loader", FindContentAddress);
    for (const std::string deck : {"napoletane", "leggibili", "notturne"}) {
        GlobalsManager::Globals().SetCardsType(deck);
        Shared::CGlobals::LoadFavouriteDeck();
        EXPECT_TRUE(tester.RunUntil([&] { return CResourceLoader::ExistLocalDeck(deck + "_atlas"); }, 5)) << deck;
        // The wait above ends once the local deck exists, so Settle runs before the texture is
        // inspected.
        Settle();
        EXPECT_EQ(Shared::CGlobals::DECK_TEXTURE.Width(), DeckCells::ATLAS_WIDTH);
        EXPECT_NE(Shared::CGlobals::DECK_TEXTURE, BuiltInDeck::Atlas());
    }
}
