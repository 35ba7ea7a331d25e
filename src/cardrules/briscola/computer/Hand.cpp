/*
 * Sorts a hand into kinds of card and offers the pickers that the rules draw on. The kinds are
 * filled once, in the constructor, and later lookups only read them. A picker that finds no card
 * returns an empty Pick rather than failing.
 */
#include "cardrules/briscola/computer/Hand.h"

#include <algorithm>

namespace briscola {
namespace {

// An ace counts as 1 and a three as 3 here, so this order can disagree with playing strength
// unless both are left out of the list.
bool HasLowerValue(Card a, Card b) {
    return a.value < b.value;
}

} // namespace

// A trump ace, a trump 5 and a three of another suit give trumps {ace, 5}, genericTrumps {5},
// carichi {three} and BRISCOLA_ASSO.
Hand::Hand(Cards held, Suit trumpSuit) : cards(std::move(held)), trump(trumpSuit) {
    for (const Card card : cards) {
        if (card.suit != trump) {
            (IsAceOrThree(card) ? carichi : scartine).push_back(card);
            continue;
        }
        trumps.push_back(card);
        if (!IsAceOrThree(card))
            genericTrumps.push_back(card);
    }

    using enum STATE_BRISCOLA;
    const bool hasThree = SeekCardHand(trump, kThree);
    if (SeekCardHand(trump, kAce))
        stateBriscola = hasThree ? BRISCOLA_ASSO_TRE : BRISCOLA_ASSO;
    else
        stateBriscola = hasThree ? BRISCOLA_TRE : NONE;
}

Pick Hand::GetCardInHands(Suit suit, int value) const {
    const auto found = std::find(cards.begin(), cards.end(), Card{suit, value});
    return found == cards.end() ? Pick() : *found;
}

Pick Hand::GetBriscolaHand() const {
    return First(trumps);
}

Pick Hand::GetMaxGenericBriscolaHand() const {
    return Highest(genericTrumps);
}

Pick Hand::GetMinGenericBriscolaHand() const {
    return Lowest(genericTrumps);
}

Pick First(const Cards& cards) {
    return cards.empty() ? Pick() : cards.front();
}

Pick Lowest(const Cards& cards) {
    return cards.empty() ? Pick() : *std::min_element(cards.begin(), cards.end(), HasLowerValue);
}

Pick Highest(const Cards& cards) {
    return cards.empty() ? Pick() : *std::max_element(cards.begin(), cards.end(), HasLowerValue);
}

Pick AnyOf(const Cards& cards, const Chooser& choose) {
    if (cards.empty())
        return std::nullopt;
    const std::size_t index = choose ? choose(cards.size()) : 0;
    // An index beyond the list falls back to the first card, so a chooser cannot make at() throw.
    return cards.at(index < cards.size() ? index : 0);
}

} // namespace briscola
