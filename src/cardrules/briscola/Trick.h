#pragma once

#include "cardrules/cards/Card.h"

namespace briscola {

inline constexpr int kAce = 1;
inline constexpr int kThree = 3;
inline constexpr int kHandSize = 3;
/// Half of the deck's points: a side with more has won.
inline constexpr int kHalfOfThePoints = 60;
/// A trick worth this much holds two aces or threes.
inline constexpr int kHeavyTrickPoints = 20;

/// Whether the second card of a trick takes it.
bool AnswerWins(Card led, Card answer, Suit trump);

int PointsOf(const Cards& cards);

} // namespace briscola
