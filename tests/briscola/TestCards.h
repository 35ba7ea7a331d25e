#pragma once

#include "cardrules/briscola/MatchState.h"
#include "foundation/util/Util.h"
#include "scopa/TestCards.h"

namespace briscola {

using scopa::CardOf;
using scopa::CardsOf;

/// A whole deck that begins with these cards and ends with that one.
inline Cards StackedDeck(std::string_view start, std::string_view faceUp) {
    Cards deck = CardsNamed(scopa::DeckStarting(start));
    std::erase(deck, CardOf(faceUp));
    deck.push_back(CardOf(faceUp));
    return deck;
}

inline void ThrowAtRandom(MatchState& match, int throws) {
    for (int i = 0; i < throws; ++i)
        match.Throw(Util::GetRandomItem(match.hands[match.turn]));
}

/// The same match as the other device sees it.
inline MatchState Mirrored(MatchState match) {
    std::swap(match.hands.player, match.hands.foe);
    std::swap(match.piles.player, match.piles.foe);
    match.turn = Other(match.turn);
    return match;
}

} // namespace briscola
