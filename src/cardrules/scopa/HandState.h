#pragma once

#include "cardrules/match/Side.h"
#include "cardrules/scopa/Captures.h"
#include "cardrules/score/TakenCardsPlayers.h"

#include <optional>

namespace scopa {

inline constexpr int kCardsInHand = 3;
inline constexpr int kOpeningTableCards = 4;
inline constexpr int kThrowsPerDeal = 2 * kCardsInHand;
inline constexpr int kThrowsPerHand = kDeckSize - kOpeningTableCards;

/// One throw as it was played, with all that is needed to take it back.
struct PlayedThrow {
    Side side = Side::Player;
    Card card;
    /// Absent when the card stays on the table; empty for an ace that takes only itself.
    std::optional<Cards> cardsTaken;
    bool isScopa = false;
    Side previousCapturer = Side::Player;
};

/// One hand of Scopa on plain values: where each of the 40 cards is, and what has been scored along the way.
struct HandState {
    TypeGame rules = TypeGame::Classica;
    Cards deck; ///< Top card first.
    PerSide<Cards> hands;
    Cards table; ///< In the order the cards arrived.
    TakenCardsPlayers takenCardsPlayers;
    PerSide<int> numScope;
    Side lastHandWinner = Side::Player; ///< Made the last capture, and so takes what is left at the end.
    int throwedCards = 0;

    bool operator==(const HandState&) const = default;

    /// Three cards each, one at a time, the first of each pair to `first`.
    void DealHands(Side first);
    void DealTable();

    Captures CapturesOf(Card card) const { return CheckCombinationsAllowed(card, table, rules); }
    /// The card is in that side's hand, and it takes one of its captures (in any order), or nothing if it has none.
    bool IsLegal(Side side, Card card, const std::optional<Cards>& capture) const;
    /// Plays a legal throw.
    PlayedThrow Play(Side side, Card card, const std::optional<Cards>& capture);
    /// Takes back the latest throw. Returning cards go to the end of the hand and of the table.
    void TakeBack(const PlayedThrow& played);
    /// Gives the table to the last capturer and returns the cards that were on it.
    Cards TakeLastCards();

    /// The throws since the hands were last dealt.
    int NumHand() const { return throwedCards % kThrowsPerDeal; }
    bool HandsAreEmpty() const { return hands.player.empty() && hands.foe.empty(); }
    bool IsOver() const { return throwedCards >= kThrowsPerHand; }

    const TakenCards& Taken(Side side) const;
    Cards Pile(Side side) const;
    void SetTaken(Side side, Card card, bool taken);
};

} // namespace scopa
