#pragma once

#include "cardrules/cards/Card.h"

#include <array>

/// What each card value is worth in both games, as their rules state it. Tests take their expected results from here,
/// never from the rules that they check.
struct CardFacts {
    int value;
    const char* name;
    int briscolaPoints;
    /// 1 for the card that takes every other card of its suit in Briscola, 10 for the one that takes none.
    int briscolaRank;
    int primiera;
};

inline constexpr std::array<CardFacts, kCardsPerSuit> kCardFacts{{
    {1, "Asso", 11, 1, 16},
    {2, "Due", 0, 10, 12},
    {3, "Tre", 10, 2, 13},
    {4, "Quattro", 0, 9, 14},
    {5, "Cinque", 0, 8, 15},
    {6, "Sei", 0, 7, 18},
    {7, "Sette", 0, 6, 21},
    {8, "Fante", 2, 5, 10},
    {9, "Cavallo", 3, 4, 10},
    {10, "Re", 4, 3, 10},
}};

inline const CardFacts& FactsOf(Card card) {
    return kCardFacts.at(static_cast<std::size_t>(card.value - 1));
}

/// Whether the second card of a Briscola trick takes it: a trump beats any other suit, and otherwise only a higher
/// card of the suit that was led beats the lead.
inline bool AnswerTakesTheTrick(Card led, Card answer, Suit trump) {
    if (answer.suit != led.suit)
        return answer.suit == trump;
    return FactsOf(answer).briscolaRank < FactsOf(led).briscolaRank;
}
