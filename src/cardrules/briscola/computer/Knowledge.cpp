/*
 * Counts the cards played and turns the counts into percentages for what the user may hold. The
 * chances treat unseen cards as equally likely to be in the user's hand. ForceCarico compares them
 * with the thresholds, first for the ace and then for the trumps.
 */
#include "cardrules/briscola/computer/Knowledge.h"

namespace briscola {
namespace {

constexpr float kCertain = 100;

} // namespace

int Knowledge::NumeroCarichiUsciti(Suit suit) const {
    return (SeekMemory(suit, kAce) ? 1 : 0) + (SeekMemory(suit, kThree) ? 1 : 0);
}

int Knowledge::NumeroCarichiUscitTot(int numCarichiHand) const {
    int count = numCarichiHand;
    for (const Suit suit : kSuits)
        count += suit == faceUp.suit ? 0 : NumeroCarichiUsciti(suit);
    return count;
}

int Knowledge::BriscoleOut(const Hand& hand) const {
    // While the deck lasts, the face-up trump lies at its end and is in nobody's hand. With 2
    // trumps held and 3 seen, 2 + 1 + 3 = 6 are out of the user's reach.
    int count = hand.BriscoleInHand() + (IsDeckEmpty() ? 0 : 1);
    for (int value = 1; value <= kCardsPerSuit; ++value)
        count += SeekMemory(faceUp.suit, value) ? 1 : 0;
    return count;
}

float Knowledge::Prob_Player_No_Briscola(const Hand& hand) const {
    return ChanceUserHoldsNoneOf(kCardsPerSuit - BriscoleOut(hand), hand);
}

float Knowledge::Prob_Player_No_Card(const Hand& hand) const {
    return ChanceUserHoldsNoneOf(1, hand);
}

float Knowledge::Prob_No_Asso_And_Tre_Carico(Suit suit, const Hand& hand) const {
    const auto notWithUser = [&](int value) {
        return SeekMemory(suit, value) || hand.SeekCardHand(suit, value) ? kCertain : Prob_Player_No_Card(hand);
    };
    return notWithUser(kAce) * notWithUser(kThree) / kCertain;
}

Force_Carico Knowledge::ForceCarico(Card carico, const Hand& hand) const {
    Force_Carico verdict{.valueCarico = carico.value};
    if (!IsAceOrThree(carico))
        return verdict;

    const bool aceMayTakeIt = carico.value == kThree && !SeekMemory(carico.suit, kAce);
    const float noAce = aceMayTakeIt ? Prob_Player_No_Card(hand) : kCertain;
    // A three whose ace is too likely with the user is refused before the trump chance is worked
    // out, which therefore stays at -1.
    if (aceMayTakeIt && noAce < thresholds.SICUREZZA_PROB_ASSO) {
        verdict.No_Asso_Carico = noAce;
        return verdict;
    }

    verdict.ProbNoBriscola = Prob_Player_No_Briscola(hand);
    verdict.force = verdict.ProbNoBriscola >= thresholds.SICUREZZA_PROB_BRISCOLA;
    if (verdict.force && carico.value == kThree)
        verdict.No_Asso_Carico = noAce;
    return verdict;
}

float Knowledge::ChanceUserHoldsNoneOf(int wanted, const Hand& hand) const {
    // The pool is the deck plus the user's hand, and each card the user holds narrows it by one.
    // With a pool of 10, 1 wanted card and 3 held, 9/10 * 8/9 * 7/8 = 0.7, which returns as 70.
    const int pool = kDeckSize - hand.Size() - throwedCards;
    float chance = 1;
    for (int i = 0; i < userCardCount && i < pool; ++i)
        chance *= 1 - static_cast<float>(wanted) / static_cast<float>(pool - i);
    return chance * kCertain;
}

} // namespace briscola
