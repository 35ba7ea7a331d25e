#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/scopa/computer/Computer.h"

#include <algorithm>

/// Players with no memory and no plan, which the benchmarks set against the computer.
namespace greedy {

/// The trick's points for the side to play, won or lost, if it answers with that card.
inline int AnswerGain(const briscola::MatchState& match, Card card) {
    briscola::MatchState after = match;
    const auto trick = after.Throw(card);
    const int points = trick->Points();
    return trick->winner == match.turn ? points : -points;
}

/// Takes as much of the trick as it can, or gives as little; leads its cheapest card, keeping its trumps.
inline Card Briscola(const briscola::MatchState& match) {
    Cards hand = match.hands[match.turn];
    std::ranges::sort(hand);
    const auto cheaper = [&](Card a, Card b) {
        return std::pair(a.Points(), a.suit == match.faceUp.suit) < std::pair(b.Points(), b.suit == match.faceUp.suit);
    };
    if (!match.led)
        return *std::ranges::min_element(hand, cheaper);
    return *std::ranges::max_element(hand, [&](Card a, Card b) {
        const int gainA = AnswerGain(match, a);
        const int gainB = AnswerGain(match, b);
        return gainA != gainB ? gainA < gainB : cheaper(b, a);
    });
}

/// What a Scopa throw takes: ten for each card, five more for the settebello and one for each coin.
inline int ScopaWorth(const scopa::ComputerThrow& chosen) {
    if (!chosen.capture)
        return 0;
    int worth = 10 * static_cast<int>(chosen.capture->size() + 1);
    for (const Card taken : *chosen.capture)
        worth += (taken == TakenCardsPlayers::kSettebello ? 5 : 0) + (taken.suit == Suit::Denari ? 1 : 0);
    return worth;
}

/// Takes the capture worth most; else lays down its lowest card.
inline scopa::ComputerThrow Scopa(const scopa::HandState& hand, Side side) {
    std::optional<scopa::ComputerThrow> best;
    for (const Card card : hand.hands[side])
        for (const Cards& capture : hand.CapturesOf(card).combinations)
            if (const scopa::ComputerThrow option{card, capture}; !best || ScopaWorth(option) > ScopaWorth(*best))
                best = option;
    if (best)
        return *best;
    const Cards& cards = hand.hands[side];
    return {*std::ranges::min_element(cards, [](Card a, Card b) { return a.value < b.value; })};
}

} // namespace greedy
