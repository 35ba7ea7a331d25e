#pragma once

#include "cardrules/briscola/MatchState.h"

#include <algorithm>

/// A Briscola player with no memory and no plan, which the benchmarks set against the computer.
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

} // namespace greedy
