#pragma once

#include "foundation/records/BackendData.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// A currency's name ("currency1" is coins, "currency2" gems) and an amount of it.
using CurrencyAmount = std::pair<std::string, int>;

/// The daily prize calendar.
struct DailyRewardsData : BackendData {
    std::vector<CurrencyAmount> rewards; ///< One for each day.
    int step = 0;                        ///< Today's index in `rewards`; -1 when the backend gave none.
    bool isRedeemed = false;
};

/// The daily prize that has just been redeemed.
struct CurrentRewardData : BackendData {
    CurrencyAmount data;
};

/// The prize tables of the light wheel.
struct LuckyWheelData : BackendData {
    struct RewardData {
        int durationTimer = 0;
        std::vector<int> rewardsList;         ///< The coins of each prize.
        std::vector<int> rewardListCurrency2; ///< The gems of the same prizes.
    };

    /// "1", "2", ... are the standard wheel of each step, and "1P", "2P", ... the premium wheel.
    std::map<std::string, RewardData> data;
};

/// One spin of the light wheel, to be redeemed.
struct LuckyWheelRewardData : BackendData {
    LuckyWheelRewardData() = default;
    LuckyWheelRewardData(int wheelStep, int coins, int gems, bool premium)
        : step(wheelStep), reward(coins), rewardCurrency2(gems), isPremium(premium) {}

    int step = 0;
    int reward = 0;
    int rewardCurrency2 = 0;
    bool isPremium = false;
};

/// Where the player stands on the light wheel.
struct PushWinData : BackendData {
    int PushWinWheelStep = 1;
    int PushWinWheelCountdown = 0;
    int PushWinWheelUtcNow = 0;
    int goldSpinsOwed = 0;
};
