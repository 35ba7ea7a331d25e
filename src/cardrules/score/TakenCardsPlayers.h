#pragma once

#include "cardrules/cards/Card.h"
#include "cardrules/match/Side.h"

#include <array>
#include <bitset>
#include <optional>

/// The cards that one side has captured in a Scopa hand.
class TakenCards {
public:
    bool Has(Card card) const { return cards_.test(card.Index()); }
    void Set(Card card, bool taken) { cards_.set(card.Index(), taken); }

    int Count() const { return static_cast<int>(cards_.count()); }
    int CountOfSuit(Suit suit) const;
    int CountOfValue(int value) const;
    /// The sum of the best card of each suit, or 0 when a suit is missing.
    int Primiera() const;
    /// The length of the run of coins from the ace, or 0 when it is shorter than three.
    int Napola() const;

    bool operator==(const TakenCards&) const = default;

private:
    std::bitset<kDeckSize> cards_;
};

/// What both sides have captured.
struct TakenCardsPlayers {
    static constexpr std::array<int, kCardsPerSuit> cardPointsPrimiera{16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    static constexpr Card kSettebello{Suit::Denari, 7};
    static constexpr Card kRebello{Suit::Denari, 10};

    TakenCards player;
    TakenCards foe;

    /// A value of 0 stands for the king.
    void UpdateCardTaken(Side side, Card card);
    void UndoUpdateCardTaken(Side side, Card card);
    /// Appends the thrown card, if any, to `combination` and marks the whole list as taken.
    void UpdateState(Side side, std::optional<Card> thrown, Cards& combination);

    int PunteggioPrimiera(bool ofPlayer) const { return (ofPlayer ? player : foe).Primiera(); }
    /// How many of the four cards of this value nobody has taken yet.
    int TotCardsSpecificValueInGame(int value) const;
    bool isTakenDenariValueCard(int value) const;

    int NumberSevenPlayer() const { return player.CountOfValue(kSettebello.value); }
    int NumberSevenFoe() const { return foe.CountOfValue(kSettebello.value); }
    bool HasPlayerSettebello() const { return player.Has(kSettebello); }
    bool HasFoeSettebello() const { return foe.Has(kSettebello); }
    bool HasPlayerRebello() const { return player.Has(kRebello); }
    bool HasFoeRebello() const { return foe.Has(kRebello); }
    int TotDenariPlayer() const { return player.CountOfSuit(Suit::Denari); }
    int TotDenariFoe() const { return foe.CountOfSuit(Suit::Denari); }
    int PointsNapolaPlayer() const { return player.Napola(); }
    int PointsNapolaFoe() const { return foe.Napola(); }

    bool operator==(const TakenCardsPlayers&) const = default;
};
