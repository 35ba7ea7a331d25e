#pragma once

#include "cardtable/match/MatchHost.h"
#include "cardtable/match/TableSingleController.h"
#include "foundation/events/DebugEvents.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/events/SettingsEvents.h"
#include "multiplayer/manager/OnlineViews.h"
#include "screens/match/IScoreDataRequests.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Popup;
}
class ChatMenu;
class GameSingleDebugPanel;
class RewardSelectorController;
class UserStatusDisplay;

/// The view in which every match is played, against the computer or online. Entering it starts a hand and leaving it
/// ends that hand, so a Scopa match passes through once for each of its hands.
class GameSingleScreen : public ViewBase,
                         public MatchHost,
                         public OnlineMatchView,
                         public IClientDataCallbacks,
                         public IScoreDataRequests,
                         public IMultiplayerChatStatusChanged,
                         public ITablePropertyChange,
                         public IDebugGameOverRequest {
public:
    static constexpr const char* kName = "GameSingle";

    static inline engine::Weak<GameSingleScreen> Instance;

    explicit GameSingleScreen(TableGame game);

    void InitTopBar() override;
    void EnterScreen() override;
    void LeaveScreen() override;

    TableSingleController& TableController() const { return *tableController_; }
    bool IsGameManagerInstantiated() const { return tableController_->GetGameManager() != nullptr; }
    void GameOver(int scorePlayer, int scoreFoe);
    /// Asks whether to leave the match.
    void Back();

    // The start of a single-player match
    void setupRewardSelector() override;
    void OnRewardSelectorEnd(float delay) override;

    // Popups of online play; each replaces the one before
    void WaitForFoePopup(bool show) override;
    void PopupNetworkError() override;
    void PopupFoeDisconnected() override;
    void PopupFoeLeaveGame() override;
    void ShowFoePlayedByComputer(bool shown) override;
    void PopupFoeLeftMatchIsYours() override;
    void CheckNetworkPopup() override;
    void AskToLeave() override;
    void closePopupWaiter();

    // Chat
    void OpenChat();
    void CloseChat();
    void EnableAlertChat(const std::string& text) override;
    static void DisableAlertChat();
    void ChangedMultiplayerChat(bool isEnabled) override;

    void GetLastScoreData(std::shared_ptr<ScoreData>& scoreData) override { scoreData = scoreData_; }
    void OnSetPointsVisibility(bool isVisible) override { tableController_->ShowPoints(isVisible); }
    void ForceGameOver(int playerScore, int opponentScore) override { GameOver(playerScore, opponentScore); }

protected:
    void AwakeScreen() override;
    void EnterScreenOnce() override;
    void OnDestroy() override;

private:
    struct Spin {
        int row = 0;
        int prize = 0;
    };

    void PrepareTable();
    void EndTable();
    void ShowChatButton(bool enabled) const;

    void SpinSelector(int usualPrize, Spin spin);
    void HideSelector();
    void startTable();

    void CloseLeavePopup();
    void ConfirmExit(int abandonCode);
    void ShowProblem(std::string_view titleKey, std::string_view messageKey, engine::Action onConfirm);

    TableGame game_;
    engine::Weak<TableSingleController> tableController_;
    engine::Weak<RewardSelectorController> rewardSelector_;
    engine::Weak<ChatMenu> chatMenu_;
    engine::Weak<UserStatusDisplay> userStatusFoe_;
    engine::Weak<GameSingleDebugPanel> debugPanel_;
    engine::Weak<engine::Popup> popupWaiter_;
    /// The popup in `popupWaiter_` stopped the clock, which its closing by another must start again.
    bool popupWaiterPaused_ = false;
    engine::Weak<engine::Popup> leavePopup_;
    /// Owns the wait for the backend's row, so that a late answer finds nobody.
    std::unique_ptr<engine::Owner> selectorRequest_;
    std::shared_ptr<ScoreData> scoreData_;
    bool isGameOn_ = false;
};
