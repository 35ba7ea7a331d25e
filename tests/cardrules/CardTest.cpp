/*
 * Checks what both games build on: reading card names, the worth and rank of each value, and the
 * seeded shuffle. The numbers expected of the shuffle are fixed, because two devices that shuffle
 * the same seed must deal the same cards.
 */
#include "cardrules/RulesCards.h"
#include "cardrules/briscola/Trick.h"
#include "cardrules/cards/SeededRandom.h"
#include "cardrules/score/TakenCardsPlayers.h"
#include "support/CardFacts.h"

#include <gmock/gmock.h>

#include <limits>

TEST(Card, NamesAreReadAsSuitAndNumber) {
    const struct {
        const char* name;
        const char* seed;
        int number;
        bool isCard;
    } cases[] = {
        {"denari7", "denari", 7, true},
        {"spade10", "spade", 10, true},
        {"d7", "d", 7, false},
        {"back", "", 0, false},
        {"coppe3x", "coppe", 0, false},
        {"coppe11", "coppe", 11, false},
        {"coppe07", "coppe", 7, false},
        {"", "", 0, false},
        {"coppe99999999999", "coppe", 0, false},
    };
    // The two readers only split the name, and only FromName judges it: coppe11 gives 11 and is
    // still no card. A number that is malformed or too big for an int reads as 0, with the suit
    // kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardSeed(c.name), c.seed);
        EXPECT_EQ(CardNumber(c.name), c.number);
        EXPECT_EQ(Card::FromName(c.name).has_value(), c.isCard);
    }
}

TEST(Card, TheDeckIsWorth120BriscolaPoints) {
    int total = 0;
    for (const Card& card : OrderedDeck())
        total += card.Points();
    EXPECT_EQ(total, 120);
    EXPECT_EQ(BriscolaPoints(1), 11);
    EXPECT_EQ(BriscolaPoints(3), 10);
    EXPECT_EQ(BriscolaPoints(10), 4);
    EXPECT_EQ(BriscolaPoints(11), 0);
}

TEST(Card, EachValueHasItsPointsAndRankInBothGames) {
    for (const CardFacts& facts : kCardFacts) {
        SCOPED_TRACE(facts.name);
        const Card card{Suit::Coppe, facts.value};
        EXPECT_EQ(card.Points(), facts.briscolaPoints);
        // The table starts at index 0, so the ace is found at value - 1.
        EXPECT_EQ(TakenCardsPlayers::cardPointsPrimiera.at(facts.value - 1), facts.primiera);
        // Within a suit that is not trumps, the higher rank takes the trick whichever card was led.
        for (const CardFacts& other : kCardFacts) {
            const Card led{Suit::Coppe, other.value};
            // A lower rank number is the stronger card. A card against its own value has equal
            // ranks, so the answer does not win.
            EXPECT_EQ(briscola::AnswerWins(led, card, Suit::Spade), facts.briscolaRank < other.briscolaRank)
                << facts.name << " answering " << other.name;
        }
    }
}

TEST(SeededRandom, GivesTheSequenceThatPeersExpect) {
    SeededRandom random(1234);
    EXPECT_EQ(random.Next(), 857019877);
    EXPECT_EQ(random.Next(0, 0), 0) << "an empty range still takes a draw";
    EXPECT_EQ(random.Next(), 685483091);
    EXPECT_EQ(CompactOf(CardsNamed(ShuffledDeck(1234))).substr(0, 13), "c2s10d8c4d1s2") << "the deal of every device";
}

TEST(SeededRandom, AnySeedFromAPeerGivesAFullDeck) {
    // The extremes matter because the smallest int has no positive counterpart to be negated into.
    for (int seed : {0, -5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_TRUE(IsFullDeck(ShuffledDeck(seed))) << seed;

    // The list keeps its length but holds one card twice and lacks another, so counting the names
    // is not enough to accept a deck.
    CardNames doubled = ShuffledDeck(1);
    doubled[0] = doubled[1];
    EXPECT_FALSE(IsFullDeck(doubled));
}
