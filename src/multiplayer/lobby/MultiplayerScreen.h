#pragma once

#include "foundation/events/ScreenEvents.h"
#include "multiplayer/chat/MultiplayerChatRow.h"
#include "multiplayer/lobby/ChatPreview.h"
#include "multiplayer/manager/OnlineViews.h"
#include "rewards/result/OnlineMatchCloser.h"
#include "services/messages/FriendshipAnswers.h"
#include "ui/views/ViewBase.h"

#include <deque>

namespace engine {
class Popup;
}
class ButtonActionOnVideoReward;
class PopupTimer;
class TableListElement;
class UserStatusDisplay;

/// The online lobby: the random search, open tables, friends' challenges and the lobby chat. It also owns the popups
/// of a match that is being set up or broken off, which appear over whichever view is open. Each heading below has a
/// source file of its own.
class MultiplayerScreen : public ViewBase,
                          public IMultiplayerCallbacks,
                          public LobbyView,
                          public OnlineMatchCloser,
                          public FriendshipAnswers {
public:
    static constexpr const char* kName = "Multiplayer";
    using Relation = MultiplayerChatRow::Status;

    static inline engine::Weak<MultiplayerScreen> Instance;
    /// False with the backend inside the app, where there is nobody else to meet.
    static inline bool hasServer = true;

    MultiplayerScreen();

    void EnterScreen() override;
    void LeaveScreen() override;
    void OnGotoLobby(const std::string& lobbyId) override;
    void ShowFindPlayer(bool shown) override;
    void OnEndFindPlayer() override;

    // Tables

    /// While on, the open tables are fetched now and every few seconds.
    void SetRefreshList(bool refreshList);
    void AddTable(const LobbyData& table) override;
    void RemoveTable(const std::string& lobbyId) override;
    void EmptyTableList() override;

    // Challenges

    /// Challenges the player, or offers the shop when the stake is out of reach.
    static void InviteChatUser(const std::string& profileId, const std::string& name);
    void SendJoinRequest(const std::string& lobbyId, const std::string& ownerId, const std::string& tableName);
    void SendFriendJoinRequest(const std::string& profileId, const std::string& friendId, const std::string& name);
    /// First declines that player's challenge, unless the id is empty.
    void OpenInsufficientCurrencyPopup(const std::string& challengerId);
    void ShowFriendJoinPopup(const std::string& name, const std::string& profileId) override;
    void ShowJoinDeclinedPopup(const std::string& name) override;
    void ShowChallengeExpiredPopup(const std::string& name) override;
    /// Asks the owner of an open table whether that player may sit down.
    void ShowJoinPopup(const std::string& name, const std::string& profileId, const std::string& lobbyId);

    // Match

    static void StartGame(const std::string& lobbyId);
    void ShowStartMatchPopup() override;
    void CloseStartMatchPopup();
    /// Offers a rematch.
    void ShowNewGamePopup();
    void ShowDeclinedPopup() override;
    void PopupNetworkError(const std::string& text) override;
    void PopupGenericNetworkError(const std::string& error, const std::string& exitKey) override;
    void closePopupWaiter() override;
    void closePopupNewGame();
    void closeAllPopup() override;
    void CompleteNewGameSilently() override;

    // Chat

    bool GetChatPreferences() const { return chatEnabled; }
    void WriteChatMessage(const LobbyChatMessage& message) override;
    /// Marks that player's lines; with `reload` it also fetches the lists of friends and blocked players.
    void RefreshChat(const std::string& profileId, Relation status, bool reload);
    void EmptyChat();

    // Social

    static Relation CheckUserRelation(const std::string& otherId, const std::string& ownId);
    static void ShowFriendshipSendedPopup(const std::string& name);
    static void ShowBlockedFoePopup(const std::string& name);
    void BlockUser(const OpponentData& opponent) override;
    void AddFriendshipUser(const OpponentData& opponent) override;
    void RefreshFriends() override;

protected:
    void SetupGameSegmentBriscola() override;
    void AwakeScreen() override;
    void EnterScreenOnce() override;

private:
    static constexpr const char* kAutoCloseWait = "AutoClosePopupWaitJoin";
    static constexpr const char* kAutoCloseRequest = "AutoClosePopupJoinRequest";

    void LockSearchAfterAbandoning();
    void CheckFriendInvitation();
    void DoGetRandomOpponent();
    void CancelRandomOpponent() { OnEndFindPlayer(); }

    // Tables
    void BindTables();
    void RefreshTableList() const;
    void SetFavouriteFilter(bool favouritesOnly);
    bool HasOwnTable() const;
    void CreateNewTable();
    void OnLobbyCreated(const std::string& lobbyId);
    void ToggleCreateTableButtonLabel() const;
    void DestroyTable(TableListElement& row);

    // Challenges
    void ShowWaiter(const std::string& title, const std::string& message, float seconds);
    void WaitForAnswer(const std::string& name, engine::Action onSilence = {});
    void PopupWaitFoe();
    void AutoClosePopupWaitJoin();
    void AskToPlay(const std::string& title, const std::string& name, const std::string& profileId,
                   engine::Action decline, engine::Action accept);
    void ClosePopupJoin();
    void AcceptJoin(const std::string& profileId, const std::string& lobbyId);
    void DeclineJoin(const std::string& profileId);
    void AcceptFriendJoin(const std::string& challengerId);
    void DeclineFriendJoin(const std::string& challengerId);

    // Match
    void OnEndTimerStartInProgress();
    void ShowNetworkPopup(const std::string& message, engine::Action leave);
    void AcceptNewGame();

    // Chat
    void BindChat();
    void ChatPreferences();
    void ToggleChat();
    void SendChatMessage() const;
    void ButtonOpenChat();
    void ButtonCloseChat();
    bool IsChatOpen() const;
    void RefreshOpponent();

    // Social
    void BindToolMenu();
    void ShowToolMenu(const engine::Item& avatar, const MultiplayerChatRow& row);
    void HideToolMenu() const;
    void ButtonChallangeUser() const { InviteChatUser(chatSelectedUser_.id, chatSelectedUser_.username); }
    void ButtonAddUser();
    void ButtonBlockUser();
    void ButtonReportUser() const;
    /// Takes the answer to a change of the selected player's relation.
    std::function<void(bool)> SelectedUserBecomes(Relation status);

    engine::Weak<UserStatusDisplay> userStatus_;
    engine::Weak<ButtonActionOnVideoReward> buttonActionVideoReward_;
    engine::Weak<PopupTimer> findPlayerTimer_;
    bool wasAbandonedNoticeDisplayed_ = false;

    std::vector<engine::Weak<TableListElement>> tables_;
    engine::Weak<TableListElement> myTable_;
    bool favouriteFilter_ = false;

    engine::Weak<engine::Popup> popupWaiter_;
    engine::Weak<engine::Popup> popupNewGame_;
    engine::Weak<engine::Popup> popupJoin_;

    std::deque<engine::Weak<MultiplayerChatRow>> chatRows_; ///< Oldest first.
    ChatPreview chatPreview_;
    /// A copy, because a busy chat may drop the row while its menu is open.
    OpponentData chatSelectedUser_;
    Relation chatSelectedStatus_ = Relation::None;
};
