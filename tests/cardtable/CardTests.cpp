/*
 * Checks that a shuffled deck survives both of its text forms, full and compact, and that empty
 * pieces are dropped.
 */
#include "cardrules/cards/SeededRandom.h"
#include "cardtable/cards/HandleDataDeckBase.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DeckStrings, RoundTripAndDropEmptyPieces) {
    const CardNames deck = ShuffledDeck(77);
    EXPECT_EQ(HandleDataDeckBase::StringToDeck(HandleDataDeckBase::DeckToString(deck)), deck);
    EXPECT_EQ(HandleDataDeckBase::StringCompactToDeck(HandleDataDeckBase::DeckToStringCompact(deck)), deck);
    // The suit letters are case-sensitive: d7 expands to denari7, while D1 is kept as written.
    EXPECT_THAT(HandleDataDeckBase::StringCompactToDeck("d7||c10|D1|"), ElementsAre("denari7", "coppe10", "D1"));
    EXPECT_THAT(HandleDataDeckBase::StringToDeck("|"), IsEmpty());
    EXPECT_EQ(HandleDataDeckBase::DeckToString({}), "");
}
