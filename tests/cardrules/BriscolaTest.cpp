/*
 * Checks the briscola rules from a single trick up to a whole match. Most tests stack the deck, so
 * that the hands, the trump suit and the next draws are known, and then throw by name. The last
 * one plays a seeded shuffle to its end, where only the totals matter.
 */
#include "cardrules/RulesCards.h"
#include "cardrules/briscola/MatchState.h"
#include "cardrules/cards/SeededRandom.h"

#include <gtest/gtest.h>

namespace briscola {
namespace {

/// A whole deck that begins with these cards and ends with that one, face up.
Cards StackedDeck(std::string_view start, std::string_view faceUp) {
    Cards deck = DeckStarting(start);
    // Erasing before appending keeps each card single even when the opening cards already name the
    // face-up one.
    std::erase(deck, CardOf(faceUp));
    deck.push_back(CardOf(faceUp));
    return deck;
}

// Throws the last card of whichever hand is on turn. It takes at most 40 throws, since after that
// the hands are empty and back() has no card to give.
MatchState MatchAfter(int throws) {
    MatchState match = MatchState::Deal(CardsNamed(ShuffledDeck(7)), Side::Player, Side::Foe);
    for (int i = 0; i < throws; ++i)
        match.Throw(match.hands[match.turn].back());
    return match;
}

TEST(Trick, ATrumpBeatsAnySuitAndOnlyTheLedSuitBeatsTheLead) {
    // Coins are trumps in each case. A trump 2 beats an ace of cups, a spade ace loses to a led 4
    // of cups, and the 3 beats the king but not the ace.
    const struct {
        const char* led;
        const char* answer;
        bool answerWins;
    } cases[] = {{"c1", "d2", true},  {"d2", "c1", false}, {"c4", "s1", false},
                 {"c6", "c7", true},  {"c7", "c6", false}, {"c9", "c10", true},
                 {"c10", "c3", true}, {"c3", "c1", true},  {"d3", "d10", false}};
    for (const auto& trick : cases)
        EXPECT_EQ(AnswerWins(CardOf(trick.led), CardOf(trick.answer), Suit::Denari), trick.answerWins)
            << trick.led << " " << trick.answer;
}

TEST(MatchState, TheCavalloTakesTheFanteForFivePointsWhicheverIsLed) {
    const struct {
        const char* leaderHand;
        const char* answererHand;
        Side winner;
    } cases[] = {{"c8", "c9", Side::Player}, {"c9", "c8", Side::Foe}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leaderHand) + " led");
        // The foe is served first and leads; the face-up card makes spade trumps.
        const std::string start = std::string(c.leaderHand) + c.answererHand + "b2b4b5b6";
        MatchState match = MatchState::Deal(StackedDeck(start, "s5"), Side::Foe, Side::Foe);
        match.Throw(CardOf(c.leaderHand));
        const std::optional<Trick> trick = match.Throw(CardOf(c.answererHand));
        ASSERT_TRUE(trick);
        EXPECT_EQ(trick->winner, c.winner);
        // The fante brings 2 points and the cavallo 3.
        EXPECT_EQ(match.Points(c.winner), 5);
        EXPECT_EQ(match.Points(Other(c.winner)), 0);
        EXPECT_EQ(match.turn, c.winner);
    }
}

TEST(MatchState, TheDealServesInPairsAndLeavesTheFaceUpCardLastInTheDeck) {
    // The foe is served first, so it gets the 1st, 3rd and 5th cards. Six of the 40 are dealt,
    // which leaves 34.
    const MatchState match = MatchState::Deal(StackedDeck("c3c1s4s5s6s7", "d5"), Side::Foe, Side::Player);
    EXPECT_EQ(match.hands.foe, CardsOf("c3s4s6"));
    EXPECT_EQ(match.hands.player, CardsOf("c1s5s7"));
    EXPECT_EQ(match.faceUp, CardOf("d5"));
    EXPECT_EQ(match.deck.size(), 34U);
    EXPECT_EQ(match.deck.back(), CardOf("d5"));
    EXPECT_EQ(match.turn, Side::Player);
    EXPECT_FALSE(match.led);
}

TEST(MatchState, TheWinnerTakesTheTrickDrawsFirstAndLeads) {
    MatchState match = MatchState::Deal(StackedDeck("c3c1s4s5s6s7b2b4", "d5"), Side::Player, Side::Player);
    // The c1 was served to the foe and the player is on turn, so the throw is refused and the
    // match stays usable.
    EXPECT_THROW(match.Throw(CardOf("c1")), std::invalid_argument);

    // The leader's throw completes no trick and returns nothing; only the answer does.
    EXPECT_FALSE(match.Throw(CardOf("c3")));
    EXPECT_EQ(match.Throw(CardOf("c1"))->winner, Side::Foe);
    // The foe won and draws b2, the top card, before the player draws b4. The ace and the 3 are
    // worth 11 + 10 = 21.
    EXPECT_EQ(match.hands.foe, CardsOf("s5s7b2"));
    EXPECT_EQ(match.hands.player, CardsOf("s4s6b4"));
    EXPECT_EQ(match.turn, Side::Foe);
    EXPECT_EQ(match.Points(Side::Foe), 21);
    EXPECT_EQ(match.HeavyTricks(Side::Foe), 1);
    EXPECT_EQ(match.HeavyTricks(Side::Player), 0);
}

TEST(MatchState, TheLoserOfTheSeventeenthTrickDrawsTheFaceUpCardAndAllPointsAreShared) {
    // The 34 cards left after the deal last for 17 tricks of two draws. The winner draws first and
    // is on turn, so the other side holds the last card of the deck.
    const MatchState drawn = MatchAfter(34);
    EXPECT_TRUE(drawn.deck.empty());
    EXPECT_EQ(drawn.hands[Other(drawn.turn)].back(), drawn.faceUp);

    const MatchState over = MatchAfter(40);
    EXPECT_TRUE(over.IsOver());
    EXPECT_EQ(over.Points(Side::Player) + over.Points(Side::Foe), 120);
}

} // namespace
} // namespace briscola
