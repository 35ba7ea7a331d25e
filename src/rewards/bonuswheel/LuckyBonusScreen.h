#pragma once

#include "backend/contract/events/RewardEvents.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

class TopBarFake;
class WheelArrow;

/// The wheel of coin prizes that comes with a new level. It stops on the sector that the backend has chosen, and
/// celebrates only once the backend has paid it.
class LuckyBonusScreen : public Subscribed<ViewBase>, public ILevelUpBonusResponseCallbacks {
public:
    static inline engine::Signal<> OnStartSpin;

    LuckyBonusScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void Spin();
    bool Spinning() const { return phase_ == Phase::Spinning; }
    /// Sends the coins to the bar, and then closes the chain.
    void Redeem();

    void OnRedeemResponse(bool isRedeemed) override;

protected:
    void AwakeScreen() override;

private:
    enum class Phase { Closed, Ready, Spinning, Stopped, Celebrating, Closing };

    engine::Routine SpinRoutine();
    void TurnWheel(float angle);
    void ShowOutcome();
    void Celebrate();

    engine::Weak<TopBarFake> topBar_;
    engine::Weak<WheelArrow> arrow_;
    Phase phase_ = Phase::Closed;
    std::vector<int> prize_;
    int itemNumber_ = -1;
    bool isSimulated_ = false;
    /// The coins asked of the backend. They outlast the showing, as the answer may.
    std::optional<int> requestedPrize_;
    bool isGranted_ = false;
};
