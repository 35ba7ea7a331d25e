/*
 * Picks the card to lead, by rules chosen from the size of the hand and the number of its trumps.
 * Carichi go out when ForceCarico finds the risk low enough, and scartine mostly by the chance
 * that no carico of their suit takes them. The last draw changes several rules, because its loser
 * gets the face-up card. Many branches call front() or Best on a list that only the earlier tests
 * show to be filled, so their order matters.
 */
#include "cardrules/briscola/computer/Decisions.h"

#include <algorithm>

namespace briscola {
namespace {

using enum STATE_BRISCOLA;

/// The first of the cards that rate highest. `cards` is not empty.
template <class Rating>
Card Best(const Cards& cards, Rating rate) {
    return *std::max_element(cards.begin(), cards.end(), [&](Card a, Card b) { return rate(a) < rate(b); });
}

class Lead {
public:
    Lead(const Hand& hand, const Knowledge& known) : hand_(hand), known_(known) {}

    Pick Choose() const {
        // The difference is the number of cards outside the trump suit. Together with a hand of
        // two or three cards it fixes how many trumps each branch can count on.
        switch (hand_.Size() - hand_.BriscoleInHand()) {
        case 0: return FromTrumpsOnly();
        case 1: return hand_.Size() == 2 ? FromLastTrumpAndPlainCard() : FromTwoTrumpsAndPlainCard();
        case 2: return hand_.Size() == 2 ? FromLastTwoPlainCards() : FromTrumpAndTwoPlainCards();
        default: return FromThreePlainCards();
        }
    }

private:
    Pick FromTrumpsOnly() const {
        return hand_.genericTrumps.empty() ? First(hand_.cards) : hand_.GetMaxGenericBriscolaHand();
    }

    Pick FromLastTrumpAndPlainCard() const {
        const Card trump = hand_.trumps.front();
        if (hand_.carichi.empty())
            return trump;
        const Card carico = hand_.carichi.front();
        if (IsForced(carico))
            return carico;

        const CardsPlayerLast3 user = known_.GetCardsPlayerLast();
        const bool userHasAce = user.SeekCardHand(trump.suit, kAce);
        const bool userHasThree = user.SeekCardHand(trump.suit, kThree);
        const bool hasGenericTrump = hand_.stateBriscola == NONE;
        if (userHasAce || (userHasThree && hasGenericTrump))
            return user.carichi.empty() ? trump : CaricoUnlessUserTopsIt(user);
        // The test above has dealt with a user who holds the trump ace or three against a generic
        // trump. A trump that the user still has is therefore generic, and the maximum exists.
        if (hasGenericTrump && !user.trumps.empty() && trump.value < user.GetMaxGenericBriscolaHand()->value)
            return CaricoUnlessUserTopsIt(user);
        return trump;
    }

    Pick CaricoUnlessUserTopsIt(const CardsPlayerLast3& user) const {
        if (user.carichi.empty())
            return std::nullopt;
        const Card carico = hand_.carichi.front();
        // In the same suit, the user's carico beats this one only as the ace over a three; then
        // the trump is led instead.
        return carico.suit != user.carichi.front().suit || carico.value == kAce ? carico : hand_.GetBriscolaHand();
    }

    Pick FromTwoTrumpsAndPlainCard() const {
        if (hand_.carichi.empty())
            return ScartinaOrGenericTrump(hand_.scartine.front());
        const Card carico = hand_.carichi.front();
        return hand_.stateBriscola == BRISCOLA_ASSO_TRE ? CaricoOrTrumpAce(carico) : CaricoOrGenericTrump(carico);
    }

    Pick ScartinaOrGenericTrump(Card scartina) const {
        // Ace and three together leave no generic trump, so that case has to be settled before the
        // last return.
        if (hand_.stateBriscola == BRISCOLA_ASSO_TRE || known_.IsLastDraw() ||
            Safety(scartina) > known_.thresholds.PROB_ASSO_TRE_CARIO)
            return scartina;
        return hand_.GetMaxGenericBriscolaHand();
    }

    Pick CaricoOrGenericTrump(Card carico) const {
        if (known_.IsFaceUpWorthLosingFor())
            return IsTopOfItsSuit(carico) ? carico : hand_.GetMaxGenericBriscolaHand();
        if (IsForced(carico))
            return carico;
        return known_.IsLastDraw() ? hand_.GetMinGenericBriscolaHand() : hand_.GetMaxGenericBriscolaHand();
    }

    Pick CaricoOrTrumpAce(Card carico) const {
        // With the user on 51, a carico worth 10 could bring 61, more than half of the points.
        const bool couldLoseTheMatch = known_.userPoints + carico.Points() > kHalfOfThePoints;
        const bool risksIt = known_.IsLastDraw() ? !couldLoseTheMatch && IsTopOfItsSuit(carico) : IsForced(carico);
        return risksIt ? carico : hand_.GetBriscolaHand(kAce);
    }

    Pick FromLastTwoPlainCards() const {
        if (const Pick forced = BestForcedCarico())
            return forced;
        return hand_.scartine.empty() ? First(hand_.carichi) : SaferScartina();
    }

    Pick FromTrumpAndTwoPlainCards() const {
        if (known_.IsLastDraw()) {
            if (hand_.scartine.empty())
                return AceOrSaferThree();
            return First(known_.IsFaceUpWorthLosingFor() && !hand_.carichi.empty() ? hand_.carichi : hand_.scartine);
        }
        if (const Pick forced = BestForcedCarico())
            return forced;
        if (!hand_.scartine.empty())
            return SaferScartina();
        // Both plain cards are carichi here. A lone trump three whose ace is still out could be
        // taken, so a carico goes in its place; any other trump is led.
        const bool threeCouldBeTaken = hand_.stateBriscola == BRISCOLA_TRE && !known_.SeekMemory(hand_.trump, kAce);
        return threeCouldBeTaken ? AceOrSaferThree() : hand_.GetBriscolaHand();
    }

    Pick FromThreePlainCards() const {
        const bool wantsToLose = known_.IsFaceUpWorthLosingFor();
        if (wantsToLose && hand_.CarichiInHand() <= 1) {
            const Pick ace = FirstOfValue(hand_.carichi, kAce);
            // At most one carico among three plain cards leaves at least two scartine, so Best has
            // cards to rate. The minus sign picks the one that the user's carico is most likely to
            // take: a Safety of 40 becomes -40 and beats -90.
            return ace ? ace : Best(hand_.scartine, [&](Card card) { return -Safety(card); });
        }
        if (const Pick forced = hand_.scartine.empty() ? BestForcedCarico() : First(ForcedCarichi()))
            return forced;
        // A hand that wants to lose gets this far only with two or more carichi, so that list is
        // not empty.
        if (wantsToLose || hand_.scartine.empty()) {
            const Pick ace = FirstOfValue(hand_.carichi, kAce);
            // KnowledgeOf sets no chooser, so both ends of an online match take the first carico.
            return ace ? ace : AnyOf(hand_.carichi, known_.choose);
        }
        return SafestScartina();
    }

    /// Of one or two scartine. Two of one suit that is safe enough go lowest first.
    Pick SaferScartina() const {
        const Card first = hand_.scartine.front();
        // With a single scartina, front and back are the same card and either return gives it. Two
        // of one suit share one Safety, so testing the first is enough.
        if (first.suit == hand_.scartine.back().suit && Safety(first) >= known_.thresholds.PROB_ASSO_TRE_CARIO)
            return Lowest(hand_.scartine);
        return SafestScartina();
    }

    Card SafestScartina() const {
        return Best(hand_.scartine, [&](Card card) { return Safety(card); });
    }

    Pick BestForcedCarico() const {
        const Cards forced = ForcedCarichi();
        return forced.empty() ? Pick() : AceOrSaferThree(forced);
    }

    Card AceOrSaferThree() const { return AceOrSaferThree(hand_.carichi); }

    Card AceOrSaferThree(const Cards& carichi) const {
        if (const Pick ace = FirstOfValue(carichi, kAce))
            return *ace;
        // Only threes are left at this point. Among forced ones, a three whose ace has gone rates
        // 100 and is led before one at 80.
        return Best(carichi, [&](Card three) { return known_.ForceCarico(three, hand_).No_Asso_Carico; });
    }

    Cards ForcedCarichi() const {
        return Where(hand_.carichi, [&](Card carico) { return IsForced(carico); });
    }

    bool IsForced(Card carico) const { return known_.ForceCarico(carico, hand_).force; }
    bool IsTopOfItsSuit(Card carico) const { return carico.value == kAce || known_.SeekMemory(carico.suit, kAce); }
    /// The chance that the user cannot take it with a carico.
    float Safety(Card scartina) const { return known_.Prob_No_Asso_And_Tre_Carico(scartina.suit, hand_); }

    const Hand& hand_;
    const Knowledge& known_;
};

} // namespace

Pick ChooseLead(const Hand& hand, const Knowledge& known) {
    return Lead(hand, known).Choose();
}

} // namespace briscola
