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

    /// Opens the oldest wheel that a level brought and that was not spun, when there is one, over the page that
    /// is showing; closing it returns there. True when it opened.
    static bool OfferOwedWheel();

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

    /// Readies the oldest owed wheel, or in a simulation the view model's. False when there is none to show.
    bool SetUpWheel();
    /// Shows the next owed wheel, or else leaves.
    void Close();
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
    /// Opened from a page rather than by the result chain, so closing goes back to it.
    bool isOffered_ = false;
};
