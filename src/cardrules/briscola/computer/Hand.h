#pragma once

#include "cardrules/briscola/Trick.h"

#include <functional>

namespace briscola {

/// A card that a rule asks for; nothing when the hand has no such card.
using Pick = std::optional<Card>;

/// Which of the two top trumps a hand holds.
enum class STATE_BRISCOLA { NONE, BRISCOLA_ASSO, BRISCOLA_TRE, BRISCOLA_ASSO_TRE };

/// A hand sorted into the kinds of card that players talk about, each kind in hand order. Outside the trump suit, an
/// ace or a three is a *carico* and any other card a *scartina*. A trump other than the ace and three is *generic*.
struct Hand {
    Hand(Cards held, Suit trumpSuit);

    int Size() const { return static_cast<int>(cards.size()); }
    int BriscoleInHand() const { return static_cast<int>(trumps.size()); }
    int CarichiInHand() const { return static_cast<int>(carichi.size()); }
    int ScartineInHand() const { return static_cast<int>(scartine.size()); }

    Pick GetCardInHands(Suit suit, int value) const;
    bool SeekCardHand(Suit suit, int value) const { return GetCardInHands(suit, value).has_value(); }
    /// The first trump, or the trump of that value.
    Pick GetBriscolaHand() const;
    Pick GetBriscolaHand(int value) const { return GetCardInHands(trump, value); }
    Pick GetMaxGenericBriscolaHand() const;
    Pick GetMinGenericBriscolaHand() const;

    Cards cards;
    Suit trump;
    Cards trumps;
    Cards genericTrumps;
    Cards carichi;
    Cards scartine;
    STATE_BRISCOLA stateBriscola = STATE_BRISCOLA::NONE;
};

/// The user's hand once the deck is empty, when it follows from the cards seen.
using CardsPlayerLast3 = Hand;

constexpr bool IsAceOrThree(Card card) {
    return card.value == kAce || card.value == kThree;
}

Pick First(const Cards& cards);
/// By value, not by points; the first among equals.
Pick Lowest(const Cards& cards);
Pick Highest(const Cards& cards);
/// Which of `count` cards a rule that leaves the choice open takes, from 0.
using Chooser = std::function<std::size_t(std::size_t count)>;
/// The first, unless a chooser says otherwise.
Pick AnyOf(const Cards& cards, const Chooser& choose = {});

template <class Predicate>
Cards Where(Cards cards, Predicate keep) {
    std::erase_if(cards, [&](Card card) { return !keep(card); });
    return cards;
}

inline Pick FirstOfValue(const Cards& cards, int value) {
    return First(Where(cards, [&](Card card) { return card.value == value; }));
}

} // namespace briscola
