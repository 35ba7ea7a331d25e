#pragma once

#include "cardrules/scopa/HandState.h"

#include <optional>

namespace scopa {

/// A throw as the computer chooses it.
struct ComputerThrow {
    Card card;
    /// Absent when the card stays on the table; empty for an ace that takes only itself.
    std::optional<Cards> capture;

    bool operator==(const ComputerThrow&) const = default;
};

/// What a side knows of a hand before its throw, and the worth that the computer sees in a throw from there.
struct ThrowView {
    TypeGame rules = TypeGame::Classica;
    Cards own; ///< The side's hand.
    Cards table;
    TakenCardsPlayers taken;
    int numHand = 0; ///< Throws since the hands were last dealt.
    int numCardDeck = 0;

    /// What the throw takes: its cards, a sweep, and the settebello, the re bello, coins and sevens while their
    /// points are still open.
    float Gain(Card thrown, const Cards& capture) const;
    /// What the other side can expect to take from that table on its next throw.
    float CalculateDamage(const Cards& cardsDesk) const;
    /// How many cards of that value this side has not seen.
    int NumCardsExitSpecificValue(int value) const;
    /// The table once the capture has left it.
    Cards CardOnDeskAfterLaunchSim(const Cards& combination) const;
    /// The settebello, and the re bello where it scores.
    bool IsPointCard(Card card) const;
    /// How many cards the other side still holds, as the throws of the deal tell it.
    int UserCardsInHand() const;
    /// The chance that `drawn` cards out of `population` include at least one of the `wanted`.
    static float Prob_Spec_CardsUserHand(int population, int drawn, int wanted);

private:
    /// The worth of one more card, coin and seven; 0 once that race is decided.
    struct Weights {
        float card = 0;
        float coin = 0;
        float seven = 0;
    };

    Weights CurrentWeights() const;
    float Risk(int value) const;
    float SweepDamage(const Cards& cardsDesk) const;
    bool ReplyIsLastThrow() const;
};

/// The strong play: the capture that gains most once what the other could take back is counted, or, when no card
/// takes anything, the card that leaves the least to take.
ComputerThrow StrongThrow(const ThrowView& view);

/// The throw of the computer that both ends of an online match share, for that side: the strong play, with nothing left
/// to chance, from nothing but the hand, so that the app that stands in for an absent member and the server's
/// referee, which checks that stand-in's throws, work out the same one. The order in which the hand and the table hold
/// their cards does not change it. The side holds a card.
ComputerThrow ComputerChoice(const HandState& hand, Side side);

} // namespace scopa
