/*
 * Picks the starting table in a single pass, so the list's order matters.
 */
#include "screens/home/StartingTable.h"

int DearestAffordableTable(const TableList& tables, int coins, int gems) {
    int index = -1;
    int bestCoins = 0;
    int bestGems = 0;
    for (const auto& table : tables) {
        const int gemStake = table->getExtraBet("currency2", 0);
        const bool affordable = table->bet <= coins && gemStake <= gems;
        // With 200 coins and 5 gems, stakes of 100/0, 50/5 and 100/5 select the first, refuse the
        // second for its fewer coins, then select the third.
        if (table->isUnlocked && affordable && table->bet >= bestCoins && gemStake >= bestGems) {
            index = table->PremiumIndex();
            bestCoins = table->bet;
            bestGems = gemStake;
        }
    }
    return index;
}
