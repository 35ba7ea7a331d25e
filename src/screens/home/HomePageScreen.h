#pragma once

#include "backend/contract/events/RewardEvents.h"
#include "backend/contract/events/SocialEvents.h"
#include "backend/contract/events/TableEvents.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/ScreenEvents.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "ui/timers/Timer.h"
#include "ui/views/ViewBase.h"

#include <optional>

namespace engine {
class Popup;
}
class AutopromoCreator;
class CarouselSlot;
class CarouselTable;

/// Who asked for the light wheel's state, since every listener hears the answer.
enum class EBackendDataRequestReason { Undefined, HomePage_PushWin, AutoPromo_PushWin };

/// The view after the splash screen and after every match: the choice of a table, and the way to everything else. A
/// prize may open over it at any moment, so from its first entry on it hears the answers to its own requests even while
/// it is hidden.
class HomePageScreen : public ViewBase,
                       public PushWinHome,
                       public ITableCheckResponse,
                       public ITableRewardRespose,
                       public ICheckMultiplayerResponseCallbacks,
                       public IOnlineGamePaidCallbacks,
                       public IBackendResponsePushWin,
                       public IConnectionStatus,
                       public IFreeProductResponse,
                       public IEndOnBoarding {
public:
    HomePageScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void ButtonInviteFriend();
    /// Asks whether an online match is still waiting for the player.
    static void CheckLobbyLocal();
    static void SetupTopBarOnboarding();
    void DebugSetNewAutopromo();

    void OnGameInProgress(const std::string& lobbyId) override;
    /// Reloads the account, and tells the player how the game went once the page stands alone.
    void OnOnlineGamePaid() override;
    void ConnectionStatusInternet(bool isOnline) override;
    void OnEndOnboarding() override;

    // Tables
    void PlayGameSingleButton();
    void OnTableIsValid(const TableCheckData& check) override;
    void OnTableRewardsRedeemResponse(bool isRedeemed, const std::map<std::string, int>& rewards) override;

    // The light wheel and the free product
    void ButtonPushWin();
    /// Restarts the gold wheel's countdown from the values in `UserGlobals`.
    void StartPushWinGoldTimer() override;
    void StopPushWinGoldTimer() override;
    /// Opens the standard or the gold wheel.
    void BackendDataLoadedForPushWin() override;
    /// The gold wheel's countdown.
    ::Timer& Timer() override { return timer_; }
    void ProcessResponse(const std::shared_ptr<PushWinData>& state) override;
    void OnDataResponse(bool isDataLoaded, const std::shared_ptr<EventResponseData>& product) override;

protected:
    void SetupGameSegmentScopa() override;
    void SetupGameSegmentBriscola() override;
    void AwakeScreen() override;
    void EnterScreenOnce() override;
    void Update() override { timer_.Update(); }

private:
    AutopromoCreator& Autopromos();
    void ScheduleDailyRewards(std::string_view reason);
    void GetDailyRewards();
    void OfferBonusWheel();
    void ScheduleDeepLink();
    void SetOnline(bool isOnline);

    void OnCarouselItemClicked(const CarouselSlot& slot);
    void RefreshPlayButton();
    void ShakeLock() const;
    void checkTablesUnlocked();
    void popupUnlockTableWithReward(const std::shared_ptr<DataTables>& table);
    void popupUnlockTable(const DataTables& table);

    void ShowCountdown(const TimerSignalEventArgs& signal) const;
    void ShowFreeProductBadge(bool available) const;
    void RedeemVersionGift();
    void OfferRejoin();
    void ShowPaidNotice();

    engine::Weak<CarouselTable> carousel_;
    engine::Weak<AutopromoCreator> autopromoCreator_;
    engine::Task playButtonPunch_;
    ::Timer timer_;
    EBackendDataRequestReason userDataRequestReason_ = EBackendDataRequestReason::Undefined;
    bool awaitsTableCheck_ = false;
    bool findExpensiveTable_ = false;
    /// A match that the opponent says is still going on, until the page stands alone to offer it.
    std::optional<std::string> offeredMatch_;
    double offeredAt_ = 0;
    engine::Weak<engine::Popup> rejoinOffer_;
};
