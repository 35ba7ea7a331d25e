#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/briscola/computer/Knowledge.h"

namespace briscola {

/// What the side to play may know of the match: its hand and the trick, the cards gone, the trump, the scores, and
/// the other's hand once the deck is empty.
Knowledge KnowledgeOf(const MatchState& match, Side side);

/// The card of the computer that both ends of an online match share. It plays the side to play as the expert does,
/// with nothing left to chance and the built-in thresholds, from nothing but the match: the app that stands in for an
/// absent member and the server's referee, which checks that stand-in's throws, work out the same card. The order in
/// which a hand holds its cards does not change it. The match is not over.
Card ComputerChoice(const MatchState& match);

} // namespace briscola
