#pragma once

#include "backend/contract/BackendComponent.h"
#include "backend/contract/ResponseType.h"
#include "backend/contract/records/RewardData.h"
#include "foundation/records/TableCheckData.h"

class BackendTableHandler : public BackendComponent {
public:
    /// Takes a table's stake, in coins and gems. `Fail` carries a record whose error type says why, and
    /// `ServiceUnavailable` none. A total that the backend did not send is -1, and is not a balance.
    virtual void CheckFunds(const std::string& tableCode, int tablePrice, int tablePriceExtra,
                            ResultCallback<TableCheckData> onResult) = 0;
};

class BackendTableRewardHandler : public BackendComponent {
public:
    virtual void RedeemTableReward(const std::string& tableShortCode, StatusCallback onResponse) = 0;
};

class BackendDailyRewardsHandler : public BackendComponent {
public:
    virtual void GetDailyRewards(ResultCallback<DailyRewardsData> onResponse) = 0;
    /// Redeems today's prize of the calendar that was read last.
    virtual void RedeemDailyReward(ResultCallback<CurrentRewardData> onResponse) = 0;

protected:
    std::shared_ptr<DailyRewardsData> data_; ///< The calendar that was read last.
};

class BackendLuckyWheelHandler : public BackendComponent {
public:
    virtual void GetLuckyWheel(ResultCallback<LuckyWheelData> onResult) = 0;
    virtual void RedeemLuckyWheel(const LuckyWheelRewardData& spin, StatusCallback onResult) = 0;
};

class BackendLevelUpBonusHandler : public BackendComponent {
public:
    /// The wheel's values arrive with the saved match, so by default there is nothing to fetch or to answer.
    virtual void GetLevelUpBonuses(const StatusCallback& /*onResult*/) {}
    virtual void RedeemLevelUpBonuses(StatusCallback onResult) = 0;
};

class BackendEmailHandler : public BackendComponent {
public:
    /// Mails support. `email` is the address to answer to.
    virtual void SendEmail(const std::string& email, const std::string& message, StatusCallback onEmailStatus) = 0;
};
