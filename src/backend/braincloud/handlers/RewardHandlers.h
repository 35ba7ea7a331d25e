#pragma once

#include "backend/contract/components/BackendHandlers.h"

class BraincloudDailyRewardsHandler : public BackendDailyRewardsHandler {
public:
    void GetDailyRewards(ResultCallback<DailyRewardsData> onResponse) override;
    void RedeemDailyReward(ResultCallback<CurrentRewardData> onResponse) override;
};

class BraincloudLuckyWheelHandler : public BackendLuckyWheelHandler {
public:
    /// Asks the backend once, and answers from memory afterwards.
    void GetLuckyWheel(ResultCallback<LuckyWheelData> onResult) override;
    /// Also updates the wheel's countdown in `CUser` and `UserGlobals`.
    void RedeemLuckyWheel(const LuckyWheelRewardData& spin, StatusCallback onResult) override;

private:
    std::shared_ptr<LuckyWheelData> luckyWheelDataLoaded_;
};

class BraincloudLevelUpBonusHandler : public BackendLevelUpBonusHandler {
public:
    void RedeemLevelUpBonuses(StatusCallback onResult) override;
};
