/*
 * Moves cards between the deck, the hands, the table and the two piles as a hand is played.
 * Dealing draws from the front of the deck; Play then puts a thrown card on the table or marks it
 * as taken along with its capture. The record that Play returns is what TakeBack needs to undo it.
 * Play does not test legality itself, so IsLegal comes first.
 */
#include "cardrules/scopa/HandState.h"

#include <algorithm>
#include <utility>

namespace scopa {
namespace {

void MoveTopCard(Cards& deck, Cards& destination) {
    if (deck.empty())
        return;
    destination.push_back(deck.front());
    deck.erase(deck.begin());
}

} // namespace

void HandState::DealHands(Side first) {
    for (int pass = 0; pass < kCardsInHand; ++pass) {
        MoveTopCard(deck, hands[first]);
        MoveTopCard(deck, hands[Other(first)]);
    }
}

void HandState::DealTable() {
    for (int i = 0; i < kOpeningTableCards; ++i)
        MoveTopCard(deck, table);
}

bool HandState::IsLegal(Side side, Card card, const std::optional<Cards>& capture) const {
    if (std::ranges::count(hands[side], card) == 0)
        return false;
    const auto allowed = CapturesOf(card).combinations;
    if (!capture)
        return allowed.empty();
    return std::ranges::any_of(allowed, [&](const Cards& cards) { return SameCards(cards, *capture); });
}

PlayedThrow HandState::Play(Side side, Card card, const std::optional<Cards>& capture) {
    PlayedThrow played{.side = side, .card = card, .cardsTaken = capture, .previousCapturer = lastHandWinner};
    std::erase(hands[side], card);
    ++throwedCards;
    if (!capture) {
        table.push_back(card);
        return played;
    }

    // The order matters: the throw is already counted, so on the 36th IsOver holds and clearing
    // the table scores no scopa. SweepsTable has to see the table before the captured cards leave
    // it.
    played.isScopa = !IsOver() && SweepsTable(card, *capture, table, rules);
    if (played.isScopa)
        ++numScope[side];
    lastHandWinner = side;
    SetTaken(side, card, true);
    for (const Card taken : *capture) {
        std::erase(table, taken);
        SetTaken(side, taken, true);
    }
    return played;
}

// Works only on the latest throw, because the capturer, the counter and the table are all set back
// by one step.
void HandState::TakeBack(const PlayedThrow& played) {
    --throwedCards;
    hands[played.side].push_back(played.card);
    lastHandWinner = played.previousCapturer;
    if (!played.cardsTaken) {
        std::erase(table, played.card);
        return;
    }

    if (played.isScopa)
        --numScope[played.side];
    SetTaken(played.side, played.card, false);
    for (const Card taken : *played.cardsTaken) {
        table.push_back(taken);
        SetTaken(played.side, taken, false);
    }
}

// Adds nothing to `numScope`. The table is left empty, so a second call returns no cards.
Cards HandState::TakeLastCards() {
    for (const Card card : table)
        SetTaken(lastHandWinner, card, true);
    return std::exchange(table, {});
}

const TakenCards& HandState::Taken(Side side) const {
    return side == Side::Player ? takenCardsPlayers.player : takenCardsPlayers.foe;
}

// The cards come in the order of OrderedDeck, not in that of their capture, since a pile is kept
// as flags.
Cards HandState::Pile(Side side) const {
    Cards pile = OrderedDeck();
    std::erase_if(pile, [&](Card card) { return !Taken(side).Has(card); });
    return pile;
}

void HandState::SetTaken(Side side, Card card, bool taken) {
    (side == Side::Player ? takenCardsPlayers.player : takenCardsPlayers.foe).Set(card, taken);
}

} // namespace scopa
