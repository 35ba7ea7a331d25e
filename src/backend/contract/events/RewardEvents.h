#pragma once

#include "backend/contract/ResponseType.h"
#include "backend/contract/records/EventResponseData.h"
#include "backend/contract/records/RewardData.h"
#include "foundation/events/IGlobalEvent.h"

// Each request is answered exactly once. A record is null when the flag beside it is false.

/// Answers `IDailyRewardsRequestCallbacks`.
struct IDailyRewardsResponseCallbacks : virtual IGlobalEvent {
    virtual void OnDataResponse(bool /*isDataLoaded*/, const std::shared_ptr<DailyRewardsData>& /*calendar*/) {}
    /// The prize has already been added to the player's balances.
    virtual void OnRedeemResponse(bool /*isRedeemed*/, const std::shared_ptr<CurrentRewardData>& /*prize*/) {}
};

/// Asks for the light wheel's prize tables, or redeems a spin.
struct ILuckyWheelRequestCallbacks : virtual IGlobalEvent {
    virtual void OnDataRequest() = 0;
    virtual void OnRedeemRequest(const LuckyWheelRewardData& spin) = 0;
};

struct ILuckyWheelResponseCallbacks : virtual IGlobalEvent {
    virtual void OnDataResponse(bool /*isDataLoaded*/, const std::shared_ptr<LuckyWheelData>& /*wheels*/) {}
    /// `spin` is the request's own; the listener credits it.
    virtual void OnRedeemResponse(bool /*isRedeemed*/, const LuckyWheelRewardData& /*spin*/) {}
};

/// Asks where the player stands on the light wheel.
struct IBackendRequestPushWin : virtual IGlobalEvent {
    virtual void RequestPushWinData() = 0;
};

struct IBackendResponsePushWin : virtual IGlobalEvent {
    /// Null on failure; otherwise `UserGlobals` already holds the same values.
    virtual void ProcessResponse(const std::shared_ptr<PushWinData>& state) = 0;
};

/// Redeems the prize of the level-up wheel.
struct ILevelUpBonusRequestCallbacks : virtual IGlobalEvent {
    virtual void OnRedeemRequest() = 0;
};

struct ILevelUpBonusResponseCallbacks : virtual IGlobalEvent {
    virtual void OnRedeemResponse(bool isRedeemed) = 0;
};

/// Asks for the reward and the unlock time of the shop's free product.
struct IFreeProductRequest : virtual IGlobalEvent {
    virtual void OnDataRequest() = 0;
};

struct IFreeProductResponse : virtual IGlobalEvent {
    virtual void OnDataResponse(bool isDataLoaded, const std::shared_ptr<EventResponseData>& product) = 0;
};

/// Redeems a reward that an account can take only once.
struct IBackendRequestRedeemOneTimeReward : virtual IGlobalEvent {
    virtual void RedeemReward(const std::string& entityIndexedId, RecordCallback<EventResponseData> onResponse) = 0;
};
