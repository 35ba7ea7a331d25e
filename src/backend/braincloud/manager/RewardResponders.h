#pragma once

#include "backend/braincloud/manager/BackendResponder.h"
#include "backend/contract/events/RewardEvents.h"
#include "foundation/events/AccountEvents.h"

/// Loads the daily calendar, and redeems and credits today's prize.
class DailyRewardResponder : public BackendResponder, public IDailyRewardsRequestCallbacks {
public:
    using BackendResponder::BackendResponder;

    void OnDataRequest() override;
    void OnRedeemRequest() override;
};

/// Loads the light wheel's prizes and the player's place on it, and redeems a spin.
class LightWheelResponder : public BackendResponder, public ILuckyWheelRequestCallbacks, public IBackendRequestPushWin {
public:
    using BackendResponder::BackendResponder;

    void OnDataRequest() override;
    void OnRedeemRequest(const LuckyWheelRewardData& spin) override;
    void RequestPushWinData() override;
};

/// The free product, the level-up bonus and one-time rewards.
class GiftResponder : public BackendResponder,
                      public IFreeProductRequest,
                      public ILevelUpBonusRequestCallbacks,
                      public IBackendRequestRedeemOneTimeReward {
public:
    using BackendResponder::BackendResponder;

    /// Of the free product.
    void OnDataRequest() override;
    /// Of the level-up bonus.
    void OnRedeemRequest() override;
    void RedeemReward(const std::string& entityIndexedId, RecordCallback<EventResponseData> onResponse) override;
};
