/*
 * Runs the trick cycle: dealing and drawing move cards from the deck to the hands, and a throw
 * moves them through the led slot into the winner's pile. Whether a throw leads or answers depends
 * only on whether a led card waits. Progress is not stored but counted from the piles and that
 * slot.
 */
#include "cardrules/briscola/MatchState.h"

#include <algorithm>
#include <stdexcept>

namespace briscola {

MatchState MatchState::Deal(const Cards& deck, Side firstServed, Side leader) {
    MatchState match{.faceUp = deck.at(kDeckSize - 1), .deck = deck, .turn = leader};
    for (int pair = 0; pair < kHandSize; ++pair)
        match.DrawPair(firstServed);
    return match;
}

std::optional<Trick> MatchState::Throw(Card card) {
    // Erasing comes before any other change, so a refused card leaves the match as it was.
    if (std::erase(hands[turn], card) == 0)
        throw std::invalid_argument(card.Name() + " is not in the hand of the side to play");
    if (!led) {
        led = card;
        turn = Other(turn);
        return std::nullopt;
    }

    // The turn still belongs to the answering side here. HandWin and the two card slots rely on
    // that, so it passes to the winner only afterwards.
    Trick trick{.winner = HandWin(card)};
    trick.cards[Other(turn)] = *led;
    trick.cards[turn] = card;
    piles[trick.winner].push_back(*led);
    piles[trick.winner].push_back(card);
    led.reset();
    turn = trick.winner;
    if (!deck.empty())
        DrawPair(trick.winner);
    return trick;
}

bool MatchState::CanThrow(Side side, Card card) const {
    return side == turn && std::find(hands[side].begin(), hands[side].end(), card) != hands[side].end();
}

int MatchState::ThrownCards() const {
    return static_cast<int>(piles.player.size() + piles.foe.size()) + (led ? 1 : 0);
}

int MatchState::HeavyTricks(Side side) const {
    const Cards& pile = piles[side];
    int count = 0;
    // Throw adds two cards per trick, so each step of two is one trick.
    for (size_t i = 0; i + 1 < pile.size(); i += 2)
        count += pile[i].Points() + pile[i + 1].Points() >= kHeavyTrickPoints ? 1 : 0;
    return count;
}

Side MatchState::HandWin(Card answer) const {
    return AnswerWins(led.value(), answer, faceUp.suit) ? turn : Other(turn);
}

void MatchState::DrawPair(Side first) {
    hands[first].push_back(deck.at(0));
    hands[Other(first)].push_back(deck.at(1));
    deck.erase(deck.begin(), deck.begin() + 2);
}

} // namespace briscola
