#pragma once

#include "cardrules/briscola/computer/Hand.h"

#include <bitset>

namespace briscola {

/// How sure the computer wants to be, in percent, before it takes a risk. The app's remote tuning may change them for
/// its own computer; the one that both ends of an online match share keeps these.
struct RiskThresholds {
    /// That the user holds no trump, to lead a carico.
    float SICUREZZA_PROB_BRISCOLA = 70;
    /// That the user does not hold the suit's ace, to lead a three.
    float SICUREZZA_PROB_ASSO = 70;
    /// That the user holds neither the suit's ace nor its three, to lead a scartina.
    float PROB_ASSO_TRE_CARIO = 50;
};

/// The verdict on leading a carico. The chances are in percent, and -1 when the verdict did not need them.
struct Force_Carico {
    bool force = false;
    int valueCarico = 0;
    float ProbNoBriscola = -1;
    float No_Asso_Carico = -1;

    bool operator==(const Force_Carico&) const = default;
};

/// All that the computer may know besides its own hand, and the odds that follow from it. Chances are in percent.
struct Knowledge {
    /// From this many thrown cards on, there is nothing left to draw.
    static constexpr int kThrownWhenDeckIsEmpty = kDeckSize - 2 * kHandSize;

    bool IsDeckEmpty() const { return throwedCards >= kThrownWhenDeckIsEmpty; }
    /// The loser of this trick draws the face-up card.
    bool IsLastDraw() const { return !IsDeckEmpty() && throwedCards >= kThrownWhenDeckIsEmpty - 2; }
    /// That card is an ace or a three, so the trick is one to lose.
    bool IsFaceUpWorthLosingFor() const { return IsLastDraw() && IsAceOrThree(faceUp); }

    bool SeekMemory(Suit suit, int value) const { return seen.test(Card{suit, value}.Index()); }
    /// How many of the suit's ace and three have been played.
    int NumeroCarichiUsciti(Suit suit) const;
    /// The carichi that have been played, plus those in the hand.
    int NumeroCarichiUscitTot(int numCarichiHand) const;
    /// The trumps that the user cannot hold.
    int BriscoleOut(const Hand& hand) const;

    float Prob_Player_No_Briscola(const Hand& hand) const;
    /// That the user does not hold one given unseen card.
    float Prob_Player_No_Card(const Hand& hand) const;
    float Prob_No_Asso_And_Tre_Carico(Suit suit, const Hand& hand) const;
    Force_Carico ForceCarico(Card carico, const Hand& hand) const;

    CardsPlayerLast3 GetCardsPlayerLast() const { return {userLastCards, faceUp.suit}; }

    Card faceUp;
    std::bitset<kDeckSize> seen; ///< The cards of the finished tricks.
    int throwedCards = 0;        ///< A card that waits for its answer counts.
    int userPoints = 0;
    int ownPoints = 0;
    int userCardCount = 0;
    Cards userLastCards; ///< Empty for as long as the deck is not.
    RiskThresholds thresholds;
    /// Picks among the cards that a rule leaves open.
    Chooser choose;

private:
    float ChanceUserHoldsNoneOf(int wanted, const Hand& hand) const;
};

} // namespace briscola
