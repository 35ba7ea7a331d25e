#pragma once

#include "cardrules/cards/Card.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

/// "d7c10" as cards: each card is its suit's first letter and its value.
inline Cards CardsOf(std::string_view compact) {
    Cards cards;
    for (std::size_t start = 0; start < compact.size();) {
        std::size_t end = start + 1;
        while (end < compact.size() && std::isdigit(static_cast<unsigned char>(compact[end])))
            ++end;
        const auto card = Card::FromCompactName(compact.substr(start, end - start));
        if (!card)
            throw std::invalid_argument("no card in " + std::string(compact));
        cards.push_back(*card);
        start = end;
    }
    return cards;
}

inline Card CardOf(std::string_view compact) {
    return CardsOf(compact).at(0);
}

inline std::string CompactOf(const Cards& cards) {
    std::string text;
    for (const Card card : cards)
        text += SuitWord(card.suit).front() + std::to_string(card.value);
    return text;
}

inline Cards Sorted(Cards cards) {
    std::ranges::sort(cards);
    return cards;
}

/// A whole deck that begins with these cards, the rest in their unshuffled order.
inline Cards DeckStarting(std::string_view compact) {
    Cards deck = CardsOf(compact);
    for (const Card card : OrderedDeck())
        if (std::ranges::count(deck, card) == 0)
            deck.push_back(card);
    return deck;
}
