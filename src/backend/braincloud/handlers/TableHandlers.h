#pragma once

#include "backend/contract/components/BackendHandlers.h"

class BraincloudTableHandler : public BackendTableHandler {
public:
    void CheckFunds(const std::string& tableCode, int tablePrice, int tablePriceExtra,
                    ResultCallback<TableCheckData> onResult) override;
};

class BraincloudTableRewardHandler : public BackendTableRewardHandler {
public:
    /// On success also marks the reward as redeemed in `ConfigTables`.
    void RedeemTableReward(const std::string& tableShortCode, StatusCallback onResponse) override;
};
