#pragma once

#include "cardtable/match/MatchHost.h"
#include "cardtable/match/TableSingleController.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "platform/cloud/CloudClient.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

/// The views around the manager. They note, a line each, what they are asked to show.
struct NotingViews : LobbyView, OnlineMatchView, MatchHost {
    void AddTable(const LobbyData&) override {}
    void RemoveTable(const std::string&) override {}
    void EmptyTableList() override {}
    void ShowFindPlayer(bool) override {}
    void OnEndFindPlayer() override { MultiplayerManager::DisableMatchMaking(); }
    void ShowFriendJoinPopup(const std::string&, const std::string& id) override { shown.push_back("challenge " + id); }
    void ShowJoinDeclinedPopup(const std::string& name) override { shown.push_back("declined " + name); }
    void ShowChallengeExpiredPopup(const std::string& name) override { shown.push_back("expired " + name); }
    void ShowStartMatchPopup() override {}
    void ShowDeclinedPopup() override {}
    void PopupNetworkError(const std::string&) override { shown.emplace_back("lobby error"); }
    void PopupGenericNetworkError(const std::string&, const std::string&) override {}
    void closePopupWaiter() override {}
    void closeAllPopup() override {}
    void WriteChatMessage(const LobbyChatMessage& line) override { shown.push_back(line.userName + ": " + line.text); }
    void RefreshFriends() override {}

    void PopupFoeDisconnected() override { shown.emplace_back("disconnected"); }
    void PopupFoeLeaveGame() override {}
    void ShowFoePlayedByComputer(bool shown) override { foePlayedByComputer = shown; }
    void PopupFoeLeftMatchIsYours() override { shown.emplace_back("foe left, match is yours"); }
    void CheckNetworkPopup() override {}
    void EnableAlertChat(const std::string& text) override { shown.push_back("unread " + text); }

    void setupRewardSelector() override {}
    void WaitForFoePopup(bool show) override { isWaitingForFoe = show; }
    void PopupNetworkError() override { shown.emplace_back("network error"); }
    void AskToLeave() override {}

    std::vector<std::string> shown;
    bool isWaitingForFoe = false;
    bool foePlayedByComputer = false;
};

/// The manager of the player "me", with a real Briscola table. The test plays the server, event by event, so that it
/// can choose orders and contents that a real one rarely gives.
class ManagerTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    ManagerTest();
    ~ManagerTest() override;

    static std::string Event(const char* service, const char* operation, BCGSDictionary data);
    void Receive(const std::string& sender, BCGSDictionary content);
    void ReceiveTurn(const std::string& sender, BCGSDictionary turn, const std::string& matchId = "match",
                     std::optional<std::int64_t> number = std::nullopt);
    void GoOffline(const std::string& profileId);
    void GoOnline(const std::string& profileId);

    /// The lobby "match" fills and starts.
    void FillLobby(const std::string& owner, const std::string& guest);
    void CreateMatch(const std::string& matchId = "match");
    /// Up to the first throw, which is the guest's.
    void StartMatch(const std::string& owner = "me", const std::string& guest = "foe");
    /// A new manager with the old one's preferences, on the home page.
    void Restart();

    /// The calls since the last time, as "lobby find" or, for a message, as "foe <- NEW_SEED".
    Lines TakeCalls();
    TableDescription Table() const { return controller->GetGameManager()->DescribeTable().value(); }

    FreshPlayerState player;
    FreshCardTable table;
    NotingViews views;
    engine::Weak<MultiplayerManager> manager;
    engine::Weak<TableSingleController> controller;
    int matchesOpened = 0;
    bool serverRefuses = false;
    /// The server cannot be reached.
    bool networkDown = false;
    /// The turns that reached the server, with the unscaled time at which each was answered.
    std::vector<std::pair<double, BCGSData>> turnsAnswered;
    /// Whether the server gives the computer the seat of an opponent who has gone.
    bool givesTheSeat = true;
    /// The data of the answer to a member's taking their seat back, where set.
    std::string seatBackAnswer;
    BCGSData lastMessage;

private:
    class Server;

    std::unique_ptr<platform::CloudClient> cloud_;
    Lines calls_;
};
