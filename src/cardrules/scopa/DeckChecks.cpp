/*
 * Cuts a shuffled deck into its six deals by position and measures them. SplitCardsForHands gives
 * the values that the other counts work on, while the king check reads the opening table straight
 * from the deck. The deck is expected whole, and the `at` calls stop a read past its end.
 */
#include "cardrules/scopa/DeckChecks.h"

#include "cardrules/scopa/HandState.h"

#include <algorithm>

namespace scopa {
namespace {

constexpr int kKing = 10;
constexpr int kMostKingsOnTable = 2;

} // namespace

Deals SplitCardsForHands(const CardNames& deck) {
    Deals deals;
    size_t position = 0;
    for (DealValues& deal : deals) {
        for (int place = 0; place < kCardsInHand; ++place) {
            deal.player[place] = CardNumber(deck.at(position++));
            deal.foe[place] = CardNumber(deck.at(position++));
        }
        // Holds once, after the first deal: positions 6 to 9 go to the table, so the second deal
        // starts at 10 and the sixth ends at 39.
        if (position == kThrowsPerDeal)
            position += kOpeningTableCards;
    }
    return deals;
}

int CheckSameCards(const Deals& deals) {
    return static_cast<int>(std::ranges::count_if(deals, [](const DealValues& deal) {
        return std::ranges::find_first_of(deal.player, deal.foe) != deal.player.end();
    }));
}

int CheckSumCardsValuePlayer(const Deals& deals, int lowestSum) {
    return static_cast<int>(std::ranges::count_if(
        deals, [&](const DealValues& deal) { return deal.player[0] + deal.player[1] + deal.player[2] < lowestSum; }));
}

bool HasTooManyKingsOnTable(const CardNames& deck) {
    int kings = 0;
    for (int place = 0; place < kOpeningTableCards; ++place) {
        if (CardNumber(deck.at(kThrowsPerDeal + place)) == kKing)
            ++kings;
    }
    return kings > kMostKingsOnTable;
}

} // namespace scopa
