/*
 * Chooses the animation with which the opponent's character answers a capture, using small tests
 * on the captured cards. The tests run from the most to the least important event and the first
 * that applies decides, so their order is the priority.
 */
#include "scopa/rules/CaptureReaction.h"

#include "cardrules/score/TakenCardsPlayers.h"

#include <algorithm>

namespace scopa {

Animations CheckAnimation(Side side, bool isScopa, const Cards& cards, TypeGame rules) {
    using enum Animations;
    // The character belongs to the foe, so a capture by the foe shows the gained animation and one
    // by the user the lost one.
    const auto forSide = [side](Animations gained, Animations lost) { return side == Side::Foe ? gained : lost; };

    if (isScopa)
        return forSide(ScopaFatta, ScopaSubita);
    if (CheckContainCard(TakenCardsPlayers::kSettebello, cards))
        return forSide(Taken7Bello, Lost7Bello);
    // Rules with the re bello end here, and those with the asso at the next test, so the multiple
    // capture and the seven count only under the remaining rules.
    if (HasRebello(rules))
        return CheckContainCard(TakenCardsPlayers::kRebello, cards) ? forSide(Taken7, Lost7) : Idle;
    if (HasAsso(rules))
        return CheckAssoFull(cards) ? forSide(ScopaFatta, ScopaSubita) : Idle;
    // Checked before the seven: a 3 and a 4 taken with a 7 make three cards and count as a
    // multiple capture, while a 7 taken with a 7 falls through to the last test.
    if (CheckQuantityCardsTaken(cards))
        return forSide(PresaMultiplaTaken, PresaMultiplaLost);
    return CheckNumber(7, cards) ? forSide(Taken7, Lost7) : Idle;
}

bool CheckContainCard(Card card, const Cards& cards) {
    return std::ranges::count(cards, card) > 0;
}

bool CheckNumber(int value, const Cards& cards) {
    return std::ranges::count(cards, value, &Card::value) > 0;
}

bool CheckAssoFull(const Cards& cards) {
    // The count comes first, so back() is not reached for an empty list. Values 3, 5, 1 pass; 1, 1
    // fail because there are two aces.
    return std::ranges::count(cards, 1, &Card::value) == 1 && cards.back().value == 1;
}

bool CheckQuantityCardsTaken(const Cards& cards) {
    // The thrown card is included, so more than two means at least two cards came from the table.
    return cards.size() > 2;
}

bool CheckSeed(Suit suit, const Cards& cards) {
    return CheckQuantitySeed(suit, cards, 1);
}

// The threshold is inclusive, and CheckSeed passes 1 to ask for at least one card of the suit.
bool CheckQuantitySeed(Suit suit, const Cards& cards, int threshold) {
    return std::ranges::count(cards, suit, &Card::suit) >= threshold;
}

} // namespace scopa
