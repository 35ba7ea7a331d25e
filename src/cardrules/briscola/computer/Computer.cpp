/*
 * Gathers what one side may know of a match and picks that side's card from it. The choice sorts
 * the hand, runs the lead or the answer rules on it, and falls back to the first sorted card when
 * they give none.
 */
#include "cardrules/briscola/computer/Computer.h"

#include "cardrules/briscola/computer/Decisions.h"

#include <algorithm>

namespace briscola {

Knowledge KnowledgeOf(const MatchState& match, Side side) {
    const Side other = Other(side);
    Knowledge known{.faceUp = match.faceUp,
                    .throwedCards = match.ThrownCards(),
                    .userPoints = match.Points(other),
                    .ownPoints = match.Points(side),
                    .userCardCount = static_cast<int>(match.hands[other].size()),
                    .userLastCards = match.deck.empty() ? match.hands[other] : Cards{}};
    // A waiting led card and the side's own hand are not marked as seen, though throwedCards does
    // count the led one.
    for (const Side pile : {Side::Player, Side::Foe})
        for (const Card card : match.piles[pile])
            known.seen.set(card.Index());
    std::ranges::sort(known.userLastCards);
    return known;
}

Card ComputerChoice(const MatchState& match) {
    Cards cards = match.hands[match.turn];
    // Both ends must agree on the card, whatever order their tables keep the hand in.
    std::ranges::sort(cards);
    Pick pick;
    // The decision trees expect two or three cards, and a last card leaves no choice.
    if (cards.size() > 1) {
        const Hand hand(cards, match.faceUp.suit);
        const Knowledge known = KnowledgeOf(match, match.turn);
        pick = match.led ? ChooseAnswer(hand, known, *match.led) : ChooseLead(hand, known);
    }
    return pick ? *pick : cards.at(0);
}

} // namespace briscola
