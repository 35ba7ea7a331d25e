#pragma once

#include "cardrules/online/CompactCards.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/HandState.h"

#include <algorithm>

namespace scopa {

/// "d7c10" as cards.
inline Cards CardsOf(std::string_view compact) {
    return SetupCardsByName(compact).value();
}

inline Card CardOf(std::string_view compact) {
    return CardsOf(compact).at(0);
}

inline Cards Sorted(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

/// The same hand without the order of the cards in the hands and on the table, which an undo does not restore.
inline HandState Tidied(HandState hand) {
    hand.hands = {Sorted(hand.hands.player), Sorted(hand.hands.foe)};
    hand.table = Sorted(hand.table);
    return hand;
}

/// A whole deck that begins with these cards.
inline CardNames DeckStarting(std::string_view compact) {
    Cards deck = CardsOf(compact);
    for (const Card card : OrderedDeck()) {
        if (std::ranges::count(deck, card) == 0)
            deck.push_back(card);
    }
    return NamesOf(deck);
}

inline std::optional<Cards> FirstCapture(const HandState& hand, Card card) {
    const auto captures = hand.CapturesOf(card).combinations;
    return captures.empty() ? std::nullopt : std::optional(captures.front());
}

} // namespace scopa
