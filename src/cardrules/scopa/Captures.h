#pragma once

#include "cardrules/cards/Card.h"
#include "cardrules/scopa/CombinationCase.h"
#include "cardrules/score/TypeGame.h"

#include <vector>

namespace scopa {

/// What a thrown card may take.
struct Captures {
    CombinationCase combinationCase = NONE_COMBINATION;
    /// In the order that the chooser lists them. An ace that takes only itself has one empty capture.
    std::vector<Cards> combinations;

    bool NeedsChoice() const { return combinations.size() > 1; }
};

/// A card takes one of its own value, or else two to four cards that add up to it. Under the ace rule an ace that finds
/// no other ace takes the whole table.
Captures CheckCombinationsAllowed(Card thrown, const Cards& table, TypeGame rules);

/// Whether the capture clears the table in a way that scores. An ace that clears it by the ace rule does not.
bool SweepsTable(Card thrown, const Cards& capture, const Cards& table, TypeGame rules);

/// Whether two lists hold the same cards, in any order.
bool SameCards(const Cards& left, const Cards& right);

} // namespace scopa
