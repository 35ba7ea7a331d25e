#pragma once

#include "backend/contract/records/SocialData.h"
#include "cardtable/match/CurrentInstance.h"
#include "multiplayer/chat/LobbyChatMessage.h"

// What `MultiplayerManager` needs of the views. It calls them whether or not they are shown.

/// The online lobby, which also owns the popups of a match that is being set up.
class LobbyView : public CurrentInstance<LobbyView> {
public:
    virtual ~LobbyView() = default;

    virtual void AddTable(const LobbyData& table) = 0;
    virtual void RemoveTable(const std::string& lobbyId) = 0;
    virtual void EmptyTableList() = 0;

    virtual void ShowFindPlayer(bool shown) = 0;
    /// Ends the random search, if one is running.
    virtual void OnEndFindPlayer() = 0;
    virtual void ShowFriendJoinPopup(const std::string& name, const std::string& profileId) = 0;
    virtual void ShowJoinDeclinedPopup(const std::string& name) = 0;
    /// The challenge that the player accepted had lapsed before the challenger heard of it.
    virtual void ShowChallengeExpiredPopup(const std::string& name) = 0;
    virtual void ShowStartMatchPopup() = 0;
    /// The opponent does not want a rematch.
    virtual void ShowDeclinedPopup() = 0;
    virtual void PopupNetworkError(const std::string& text) = 0;
    virtual void PopupGenericNetworkError(const std::string& error, const std::string& exitKey) = 0;
    virtual void closePopupWaiter() = 0;
    virtual void closeAllPopup() = 0;

    /// Each message comes once, however often the history is loaded.
    virtual void WriteChatMessage(const LobbyChatMessage& message) = 0;
    virtual void RefreshFriends() = 0;

    bool isFree = true;      ///< The player is waiting for nobody, so a friend's challenge may be shown.
    bool chatEnabled = true; ///< The player's chat choice, which opponents are told.
};

/// The list of all open tables.
class OpenTablesView : public CurrentInstance<OpenTablesView> {
public:
    virtual ~OpenTablesView() = default;

    virtual void SetTables(const std::vector<LobbyData>& tables) = 0;
};

/// The match view, beyond what it offers as a `MatchHost`.
class OnlineMatchView : public CurrentInstance<OnlineMatchView> {
public:
    virtual ~OnlineMatchView() = default;

    virtual void PopupFoeDisconnected() = 0;
    virtual void PopupFoeLeaveGame() = 0;
    /// Says, beside the opponent, that the computer plays their cards; or no longer says it.
    virtual void ShowFoePlayedByComputer(bool shown) = 0;
    /// The opponent has left a match that the server follows: it is the player's, who may see the result at once or
    /// play the game out against the computer.
    virtual void PopupFoeLeftMatchIsYours() = 0;
    /// A turn has arrived, so a popup about the connection is out of date.
    virtual void CheckNetworkPopup() = 0;
    /// Shows the number of unread chat lines.
    virtual void EnableAlertChat(const std::string& text) = 0;
};
