#pragma once

#include "cardrules/briscola/Trick.h"
#include "cardrules/match/Side.h"

#include <optional>

namespace briscola {

/// Two cards thrown, and who took them.
struct Trick {
    PerSide<Card> cards;
    Side winner = Side::Player;

    int Points() const { return cards.player.Points() + cards.foe.Points(); }
};

/// A match between two throws, on plain values.
struct MatchState {
    /// Deals a full deck in pairs, `firstServed` getting the first card of each.
    static MatchState Deal(const Cards& deck, Side firstServed, Side leader);

    /// Plays a card from the hand of the side to play. A trick's second card also settles it: the winner takes both
    /// cards, draws first and leads next. Throws for a card that is not in that hand.
    std::optional<Trick> Throw(Card card);

    bool CanThrow(Side side, Card card) const;
    int ThrownCards() const;
    bool IsOver() const { return ThrownCards() == kDeckSize; }
    int Points(Side side) const { return PointsOf(piles[side]); }
    int HeavyTricks(Side side) const;

    bool operator==(const MatchState&) const = default;

    Card faceUp; ///< Gives the trump suit, also after it has been drawn.
    Cards deck;  ///< In drawing order, the face-up card last.
    PerSide<Cards> hands;
    std::optional<Card> led; ///< The card that waits for its answer.
    PerSide<Cards> piles;    ///< Trick after trick, the led card first.
    Side turn = Side::Player;

private:
    /// Who takes the trick that the side to play answers with this card.
    Side HandWin(Card answer) const;
    void DrawPair(Side first);
};

} // namespace briscola
