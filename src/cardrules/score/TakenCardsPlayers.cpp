/*
 * Keeps the record of captured cards for both sides and derives the scores that depend on it.
 * Changes to the record go through Mark, which turns a 0 into the king and ignores other values
 * outside the suit. The scoring methods recount from the stored cards at each call, so undoing a
 * capture needs no further bookkeeping.
 */
#include "cardrules/score/TakenCardsPlayers.h"

#include <algorithm>

namespace {

constexpr int kShortestNapola = 3;

bool IsCardValue(int value) {
    return value >= 1 && value <= kCardsPerSuit;
}

void Mark(TakenCardsPlayers& taken, Side side, Card card, bool isTaken) {
    // Must precede the range check, which would reject the 0 and lose the king.
    if (card.value == 0)
        card.value = kCardsPerSuit;
    if (IsCardValue(card.value))
        (side == Side::Player ? taken.player : taken.foe).Set(card, isTaken);
}

} // namespace

int TakenCards::CountOfSuit(Suit suit) const {
    int count = 0;
    for (int value = 1; value <= kCardsPerSuit; ++value)
        count += Has({suit, value});
    return count;
}

int TakenCards::CountOfValue(int value) const {
    if (!IsCardValue(value))
        return 0;
    return static_cast<int>(std::count_if(kSuits.begin(), kSuits.end(), [&](Suit suit) { return Has({suit, value}); }));
}

int TakenCards::Primiera() const {
    int sum = 0;
    for (Suit suit : kSuits) {
        int best = 0;
        for (int value = 1; value <= kCardsPerSuit; ++value) {
            if (Has({suit, value}))
                best = std::max(best, TakenCardsPlayers::cardPointsPrimiera[value - 1]);
        }
        // A 0 can only mean an empty suit, as the cheapest card is worth 10. A seven, a six, an
        // ace and a king of four suits give 21 + 18 + 16 + 10 = 65.
        if (best == 0)
            return 0;
        sum += best;
    }
    return sum;
}

int TakenCards::Napola() const {
    int run = 0;
    // The run ends at the first gap: ace, 2, 3 and 5 give 3, while ace and 2 alone fall short and
    // give 0. The bound is tested first, so no card beyond the king is looked up.
    while (run < kCardsPerSuit && Has({Suit::Denari, run + 1}))
        ++run;
    return run < kShortestNapola ? 0 : run;
}

void TakenCardsPlayers::UpdateCardTaken(Side side, Card card) {
    Mark(*this, side, card, true);
}

void TakenCardsPlayers::UndoUpdateCardTaken(Side side, Card card) {
    Mark(*this, side, card, false);
}

void TakenCardsPlayers::UpdateState(Side side, std::optional<Card> thrown, Cards& combination) {
    if (thrown)
        combination.push_back(*thrown);
    for (Card card : combination)
        UpdateCardTaken(side, card);
}

int TakenCardsPlayers::TotCardsSpecificValueInGame(int value) const {
    return static_cast<int>(kSuits.size()) - player.CountOfValue(value) - foe.CountOfValue(value);
}

bool TakenCardsPlayers::isTakenDenariValueCard(int value) const {
    const Card card{Suit::Denari, value};
    return IsCardValue(value) && (player.Has(card) || foe.Has(card));
}
