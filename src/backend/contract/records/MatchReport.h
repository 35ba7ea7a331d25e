#pragma once

#include <string>

/// A finished match, as it is reported to the backend.
struct MatchReport {
    std::string tableType;   ///< The table's short code; not used for an online match.
    int difficultyLevel = 0; ///< `CGlobalsScopa::kOnlineLevel` marks an online match.
    int playerScore = 0;
    int foeScore = 0;
    int won = 0;
    int score = 0;
    int experience = 0;
    int scopaTaken = 0;
    int scopaReceived = 0;
    int settebello = 0;
    int friendlyMatch = 0;
    std::string multiAborted = "false";
    std::string matchId; ///< Online, the server's id of the match.
};
