#pragma once

#include "cardrules/cards/Card.h"
#include "cardrules/match/Side.h"
#include "cardrules/score/TypeGame.h"
#include "cardtable/match/Reactions.h"

namespace scopa {

/// How the opponent's character takes a capture by `side`. `cards` are the captured cards with the thrown card last.
Animations CheckAnimation(Side side, bool isScopa, const Cards& cards, TypeGame rules);

bool CheckContainCard(Card card, const Cards& cards);
bool CheckNumber(int value, const Cards& cards);
/// The thrown card is the only ace.
bool CheckAssoFull(const Cards& cards);
/// More than a pair was taken.
bool CheckQuantityCardsTaken(const Cards& cards);
bool CheckSeed(Suit suit, const Cards& cards);
bool CheckQuantitySeed(Suit suit, const Cards& cards, int threshold);

} // namespace scopa
