#pragma once

#include "backend/contract/components/BackendDataManipulator.h"
#include "ui/views/ViewBase.h"

/// Welcomes a player of the previous version, once, and leads to the chest that holds their gift. The gift is claimed
/// from the backend first, because the chest reloads the account.
class TransitionScreen : public ViewBase {
public:
    static constexpr int kGiftCoins = 150000;
    static constexpr int kGiftFrame = 5;

    TransitionScreen();

    void EnterScreen() override;

protected:
    void AwakeScreen() override;

private:
    enum class Claim { Waiting, Granted, TakenBefore, Failed };

    void ClaimGift();
    void OnClaimAnswered(ResponseType result, const EventResponseData* answer);
    void Continue();

    Claim claim_ = Claim::Failed;
    /// The player has asked to go on and waits for the claim.
    bool isContinuing_ = false;
};
