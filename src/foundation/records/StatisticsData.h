#pragma once

#include "foundation/records/BackendData.h"

#include <vector>

/// The player's career figures, from the account details.
struct StatisticsData : BackendData {
    int totalGames = 0;
    int gamesWonPercentage = 0;
    int settebelloTakenPercentage = 0;
    int scopeTaken = 0;
    int scopeReceived = 0;
    int totalDaysBriscola = 0;
    int maxPointsBriscola = 0;
    std::vector<bool> lastGamesStatus; ///< One flag for each recent match: true for a win.
    std::vector<bool> lastGamesDrawn;  ///< Beside it: true for a match that nobody won.
};
