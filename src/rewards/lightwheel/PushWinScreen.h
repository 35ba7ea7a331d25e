#pragma once

#include "backend/contract/events/RewardEvents.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/Subscribed.h"
#include "rewards/lightwheel/BallLight.h"
#include "services/shop/PurchaseEvents.h"
#include "ui/views/ViewBase.h"

class LightRing;
struct TimerSignalEventArgs;

/// The light wheel: a light runs round a ring of lamps, and the player wins the one on which they stop it. A spin of
/// the standard wheel costs a video and starts a countdown, during which spins of the gold wheel are for sale. There is
/// one view of each kind. A spin that has been earned is always redeemed, even if the view is left.
class PushWinScreen : public Subscribed<ViewBase>,
                      public ILuckyWheelResponseCallbacks,
                      public IInAppPurchaserStatusCallbacks,
                      public IShopCatalogueChanged,
                      public IConnectionStatusChangingCallback {
public:
    enum class EPushWinType { Standard, Gold };
    enum class PushWinState { WaitingForRemoteData, Obtain, WheelStarting, WheelRunning, Reward, Abort };

    /// The light runs on after STOP for fewer than `NumStepDelay` times `StepDelay` seconds.
    static inline int NumStepDelay = 2;
    static inline float StepDelay = 0.04F;

    /// Applies the JSON of the remote key "CONFIG_WHEEL".
    static void UpdateRemoteSettings(const std::string& json);
    /// The gold wheel is on offer, or still owes the player a spin.
    static bool CheckIsPremium();

    explicit PushWinScreen(EPushWinType pushWinType);

    EPushWinType PushWinType() const { return pushWinType_; }

    void EnterScreen() override;
    void LeaveScreen() override;
    void InitTopBar() override;

    void OnButtonObtain();
    void OnButtonStop();

    void OnDataResponse(bool isDataLoaded, const std::shared_ptr<LuckyWheelData>& wheels) override;
    void OnRedeemResponse(bool isRedeemed, const LuckyWheelRewardData& spin) override;
    void ProductPurchaseComplete(bool success, const ShopProduct* product, int currencyAdded,
                                 ShopProduct::CurrencyType currencyType) override;
    void OnCatalogueChanged() override { ShowOffer(); }
    void OnConnectionStatusChanging(bool isConnecting) override;

protected:
    void AwakeScreen() override;

private:
    static void GoHome();

    bool IsGold() const { return pushWinType_ == EPushWinType::Gold; }
    bool IsSpinning() const { return state_ == PushWinState::WheelStarting || state_ == PushWinState::WheelRunning; }
    const char* LogTag() const { return IsGold() ? "PushWinGold" : "PushWin"; }

    void setState(PushWinState state);
    void RequestTables();
    void Initialize();
    void ShowLegend() const;
    void ShowOffer() const;
    void setupTimer();
    void OnTimerSignal(const TimerSignalEventArgs& signal);
    void BuyGoldSpin();

    void startHandle();
    void startWheel();
    void stopWheelImmediate();
    void Celebrate(const LuckyWheelRewardData& spin);
    void ReportCollected(const LuckyWheelRewardData& spin) const;
    void MoveOn();
    void OfferAnotherSpin();

    EPushWinType pushWinType_;
    engine::Weak<LightRing> ring_;
    PushWinState state_ = PushWinState::Abort;
    std::shared_ptr<LuckyWheelData> luckyWheelData_;
    LightSamples lightSamples_;
    int currentStep_ = -1;
    int wonKind_ = 0;
    // Both views hear every answer.
    bool awaitingTables_ = false;
    bool awaitingRedeem_ = false;
    bool awaitingPurchase_ = false;
};
