#pragma once

#include "cardrules/cards/Card.h"

#include <array>

/// What makes a shuffled deck a poor deal. The first side is the user in single player and the lobby's owner online.
namespace scopa {

/// The values that the two sides are given in one deal.
struct DealValues {
    std::array<int, 3> player{};
    std::array<int, 3> foe{};
};

using Deals = std::array<DealValues, 6>;

Deals SplitCardsForHands(const CardNames& deck);
/// The number of deals in which the two hands share a value.
int CheckSameCards(const Deals& deals);
/// The number of deals in which the first side's hand adds up to less than `lowestSum`.
int CheckSumCardsValuePlayer(const Deals& deals, int lowestSum);
/// With three kings on the opening table, nobody could ever clear it.
bool HasTooManyKingsOnTable(const CardNames& deck);

} // namespace scopa
