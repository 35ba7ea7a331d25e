/*
 * Picks the card that answers a led one, by a tree that returns at the first rule that fits.
 * Choose splits on the led card and on whether the trick is better lost; the Duck methods then
 * look for a cheap way to lose it, and the Answer methods weigh taking it against the cost. Later
 * branches lean on what earlier ones ruled out, such as an empty scartine list, so the order of
 * the tests matters.
 */
#include "cardrules/briscola/computer/Decisions.h"

namespace briscola {
namespace {

using enum STATE_BRISCOLA;

/// The highest value that is worth no points.
constexpr int kSeven = 7;
/// A trick worth more is worth a trump, when the hand has one to spare.
constexpr int kPointsWorthATrump = 5;
/// The trump three is kept back while the user has fewer points than this, once the trump ace has gone...
constexpr int kUserPointsToSpendTrumpThree = 38;
/// ...or, with the ace still out, while fewer cards than this have been thrown.
constexpr int kThrowsToSpendTrumpThree = 26;
constexpr int kCarichiLimit = 12;

class Answer {
public:
    Answer(const Hand& hand, const Knowledge& known, Card led) : hand_(hand), known_(known), led_(led) {}

    Pick Choose() const {
        const bool wantsToLose = known_.IsFaceUpWorthLosingFor();
        if (led_.suit == hand_.trump)
            return wantsToLose ? DuckTrump() : AnswerTrump();
        if (!IsAceOrThree(led_))
            return wantsToLose ? DuckScartina() : AnswerScartina();
        // Finds something only when a three was led, since a led ace is itself the suit's only
        // one. The trick is then taken even when losing it would bring the face-up card.
        if (const Pick ace = hand_.GetCardInHands(led_.suit, kAce))
            return ace;
        return wantsToLose ? DuckCarico() : AnswerCarico();
    }

private:
    // The trick whose loser draws a face-up ace or three.

    Pick DuckTrump() const {
        if (HasScartine())
            return LowestScartina();
        if (!HasCarichi())
            return LowestGeneric();
        const Pick generic = LowestGeneric();
        if (!generic)
            return CaricoToGive();
        if (generic->value < led_.value)
            return generic;
        if (hand_.stateBriscola != NONE)
            return First(hand_.carichi);
        // The generic's value is not below the led one here. It still loses to an ace or a three,
        // as a 5 does to a led 3; over another trump it would win, so a carico is given up
        // instead.
        return IsAceOrThree(led_) ? generic : CaricoToGive();
    }

    Pick DuckCarico() const {
        if (HasScartine())
            return LowestScartina();
        if (!HasTrumps() || hand_.stateBriscola == BRISCOLA_TRE)
            return CaricoToGive();
        // The last draw finds three cards in the hand. With no scartina among them, fewer than two
        // carichi beside the ace leave a generic trump to play; with two, the ace is the only
        // trump.
        if (hand_.stateBriscola == BRISCOLA_ASSO)
            return hand_.CarichiInHand() < 2 ? HighestGeneric() : TrumpAce();
        return LowestGeneric();
    }

    Pick DuckScartina() const {
        if (!HasScartine())
            return HasCarichi() ? CaricoToGiveOffSuit() : HighestGeneric();
        // A lower value loses in any suit, because the led card is no ace or three and a scartina
        // is no trump.
        if (LowestScartina()->value < led_.value)
            return LowestScartina();
        if (const Pick offSuit = Lowest(OffSuit(hand_.scartine)))
            return offSuit;
        // Every scartina still held follows suit with a higher value, so it would take the trick.
        if (HasCarichi())
            return HasTrumps() ? First(hand_.carichi) : CaricoToGiveOffSuit();
        if (hand_.stateBriscola == BRISCOLA_TRE && hand_.BriscoleInHand() > 1)
            return TrumpThree();
        return Highest(hand_.scartine);
    }

    // Any other trick, led with a trump.

    Pick AnswerTrump() const {
        if (led_.value == kThree && hand_.stateBriscola == BRISCOLA_ASSO)
            return TrumpAce();
        if (HasScartine())
            return LowestScartina();
        if (!HasTrumps())
            return CaricoToGive();
        return HasCarichi() ? AnswerTrumpHoldingCarichi() : AnswerTrumpFromTrumpsOnly();
    }

    Pick AnswerTrumpFromTrumpsOnly() const {
        if (hand_.stateBriscola == BRISCOLA_TRE)
            return led_.value == kAce ? LowestGeneric() : TrumpThree();
        return hand_.genericTrumps.empty() ? TrumpThree() : GenericToMatchLed();
    }

    Pick AnswerTrumpHoldingCarichi() const {
        switch (hand_.stateBriscola) {
        case BRISCOLA_ASSO: return hand_.BriscoleInHand() > 1 ? HighestGeneric() : DoomedThreeOr(TrumpAce());
        case BRISCOLA_TRE: return led_.value == kAce ? CaricoToGive() : DoomedThreeOr(TrumpThree());
        // With ace and three both in hand the led trump is a lower one, so the three is enough and
        // the ace is kept.
        case BRISCOLA_ASSO_TRE: return TrumpThree();
        case NONE: break;
        }
        if (hand_.Size() == 2)
            return LastGenericOrLastCarico();
        return hand_.CarichiInHand() > 1 ? CaricoToGive() : GenericToMatchLed();
    }

    /// With two cards left, a three whose ace the user holds is given up first.
    Pick DoomedThreeOr(Pick trump) const {
        // The three is in this hand, so a user's carico of the same suit can only be its ace.
        const Card carico = hand_.carichi.front();
        return hand_.Size() == 2 && carico.value == kThree && MatchesUsersCarico(carico) ? carico : trump;
    }

    // Needs one generic trump and one carico, which the callers' tests ensure. If the generic
    // would lose, it is thrown only when the carico is an ace that can take the user's last three;
    // otherwise it stays to trump the user's carico. If it would win, it is played unless the
    // carico is a three under the user's ace. Against a led 6, holding a 4 and the ace of the
    // user's three, the 4 goes now and the ace takes the three next.
    Pick LastGenericOrLastCarico() const {
        const Card carico = hand_.carichi.front();
        const Card generic = hand_.genericTrumps.front();
        if (known_.GetCardsPlayerLast().carichi.empty())
            return carico;
        const bool isAce = carico.value == kAce;
        if (IsAceOrThree(led_) || generic.value < led_.value)
            return MatchesUsersCarico(carico) && isAce ? generic : carico;
        return !MatchesUsersCarico(carico) || isAce ? generic : carico;
    }

    // Led with a carico.

    Pick AnswerCarico() const {
        if (!HasTrumps())
            return HasScartine() ? LowestScartina() : CaricoToGive();
        return hand_.stateBriscola == BRISCOLA_TRE ? TrumpThree() : CheapestKindOfTrump();
    }

    // Led with a scartina.

    Pick AnswerScartina() const {
        for (const int value : {kAce, kThree}) {
            if (const Pick carico = hand_.GetCardInHands(led_.suit, value))
                return carico;
        }
        if (HasScartine())
            return DiscardOrGuardThePoints();
        if (!HasTrumps())
            return CaricoToGive();
        return HasCarichi() ? TrumpOrGiveCarico() : CheapestKindOfTrump();
    }

    Pick TrumpOrGiveCarico() const {
        const bool hasTwoCarichi = hand_.CarichiInHand() > 1;
        switch (hand_.stateBriscola) {
        case BRISCOLA_ASSO: return hasTwoCarichi && known_.IsLastDraw() ? First(hand_.carichi) : CheapestKindOfTrump();
        case BRISCOLA_TRE: return hasTwoCarichi ? TrumpThreeOrCarico() : TrumpThreeOrGeneric();
        case BRISCOLA_ASSO_TRE: return TrumpThree();
        case NONE: break;
        }
        const Card carico = hand_.carichi.front();
        const bool givesThree = known_.IsDeckEmpty() && hand_.BriscoleInHand() > 1 &&
                                known_.NumeroCarichiUscitTot(hand_.CarichiInHand()) < kCarichiLimit &&
                                carico.value == kThree && known_.SeekMemory(carico.suit, kAce);
        return givesThree ? carico : HighestGeneric();
    }

    Pick TrumpThreeOrGeneric() const {
        // The size test guarantees a generic trump: the hand has the trump three, one carico and
        // no scartina, so a third card must be another trump.
        return hand_.Size() == kHandSize && known_.IsDeckEmpty() && IsTrumpAceGone() ? LowestGeneric() : TrumpThree();
    }

    Pick TrumpThreeOrCarico() const {
        // The led card is counted, so the number of thrown cards is odd here: with the trump ace
        // still out, 25 keeps the three and 27 spends it.
        const bool keepsThree = IsTrumpAceGone()
                                    ? known_.IsLastDraw() || known_.userPoints < kUserPointsToSpendTrumpThree
                                    : known_.throwedCards < kThrowsToSpendTrumpThree;
        return keepsThree ? CaricoToGive() : TrumpThree();
    }

    Pick DiscardOrGuardThePoints() const {
        const Card discard = *LowestScartina();
        const int trickPoints = led_.Points() + discard.Points();
        // A scartina is in the hand, so two trumps that are not the ace and the three include a
        // generic one.
        const bool hasSpareTrump = hand_.BriscoleInHand() > 1 && hand_.stateBriscola != BRISCOLA_ASSO_TRE;
        if (led_.value > kSeven) {
            const auto takesIt = [&](Card card) { return card.suit == led_.suit && card.value > led_.value; };
            if (const Pick figure = Highest(Where(hand_.scartine, takesIt)))
                return figure;
            if (trickPoints > kPointsWorthATrump && hasSpareTrump)
                return HighestGeneric();
        }

        // A user at 57 would reach 61 with a trick of 4 points, and a computer at 56 would reach
        // 60 by taking a led card worth 4. Either is enough to spend a trump.
        const bool decidesTheMatch =
            known_.userPoints + trickPoints > kHalfOfThePoints || known_.ownPoints + led_.Points() >= kHalfOfThePoints;
        if (!decidesTheMatch || !HasTrumps())
            return discard;
        return hasSpareTrump ? HighestGeneric() : hand_.GetBriscolaHand();
    }

    // Pickers.

    /// The highest generic trump; failing that the three, and the ace last.
    Pick CheapestKindOfTrump() const {
        if (const Pick generic = HighestGeneric())
            return generic;
        return hand_.stateBriscola == BRISCOLA_ASSO ? TrumpAce() : TrumpThree();
    }

    Pick GenericToMatchLed() const { return led_.value > kSeven ? HighestGeneric() : LowestGeneric(); }
    Pick CaricoToGive() const { return ThreeToGiveOrFirstCarico(hand_.carichi); }
    Pick CaricoToGiveOffSuit() const { return ThreeToGiveOrFirstCarico(OffSuit(hand_.carichi)); }

    /// A three that its ace could still take is the least loss.
    Pick ThreeToGiveOrFirstCarico(const Cards& candidates) const {
        const Cards threes = Where(candidates, [](Card card) { return card.value == kThree; });
        // The memory holds finished tricks only, so an ace on the table or in this hand counts as
        // still out.
        if (const Pick exposed = First(Where(threes, [&](Card three) { return !known_.SeekMemory(three.suit, kAce); })))
            return exposed;
        return First(threes.empty() ? hand_.carichi : threes);
    }

    Cards OffSuit(const Cards& cards) const {
        return Where(cards, [&](Card card) { return card.suit != led_.suit; });
    }

    bool MatchesUsersCarico(Card carico) const {
        // The user's cards stay unknown until the deck is empty, so nothing matches before that.
        const Pick users = First(known_.GetCardsPlayerLast().carichi);
        return users && users->suit == carico.suit;
    }

    Pick LowestScartina() const { return Lowest(hand_.scartine); }
    Pick HighestGeneric() const { return hand_.GetMaxGenericBriscolaHand(); }
    Pick LowestGeneric() const { return hand_.GetMinGenericBriscolaHand(); }
    Pick TrumpAce() const { return hand_.GetBriscolaHand(kAce); }
    Pick TrumpThree() const { return hand_.GetBriscolaHand(kThree); }
    bool IsTrumpAceGone() const { return known_.SeekMemory(hand_.trump, kAce); }
    bool HasTrumps() const { return !hand_.trumps.empty(); }
    bool HasCarichi() const { return !hand_.carichi.empty(); }
    bool HasScartine() const { return !hand_.scartine.empty(); }

    const Hand& hand_;
    const Knowledge& known_;
    Card led_;
};

} // namespace

Pick ChooseAnswer(const Hand& hand, const Knowledge& known, Card led) {
    return Answer(hand, known, led).Choose();
}

} // namespace briscola
