#pragma once

#include "backend/requests/json/BCGSData.h"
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
};
