#pragma once

#include "backend/requests/json/BCGSData.h"
#include "cardrules/score/ScoreData.h"
#include "foundation/records/BackendData.h"

/// What a saved match, or its multiplier, has earned the player. The numbers are -1 without a new level.
struct LevelupData : BackendData {
    int newPlayerLevel = -1;
    int prize = -1; ///< The last number in `levelUpMessage`.
    int wheelPrizeIndex = -1;
    std::string levelUpMessage;
    std::optional<std::vector<int>> prizeWheelData; ///< The sectors of the bonus wheel.
    std::string newFrame;
    std::optional<std::vector<std::string>> listAchievements;
    std::optional<BCGSData> cookie;
    /// An online game as the server counted it, and what it paid for it.
    std::optional<GameResultData> counted;
    /// The server had saved the game before, and paid nothing for it now: `counted` says how it went.
    bool savedBefore = false;
    /// The server has not answered yet: the claim goes on, and the player is told its answer when it comes.
    bool pending = false;
};

/// The `outcome` of an answer to an online claim, or of its refusal as already saved, with what the answer paid;
/// none without one, or with a result that it does not know.
std::optional<GameResultData> CountedOf(const BCGSData& scriptData);
