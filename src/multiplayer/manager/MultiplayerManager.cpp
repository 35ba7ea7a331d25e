/*
 * Connects the manager to the realtime callbacks and drives a running online match frame by frame.
 * Awake resets the shared state, Init fills the handler slots, and Update does the match's work
 * only while an online table is running.
 */
#include "multiplayer/manager/MultiplayerManager.h"

#include "backend/braincloud/realtime/BraincloudManager.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "multiplayer/manager/Protocol.h"

MultiplayerManager::MultiplayerManager(SnapshotReader acceptSnapshot) : acceptSnapshot_(std::move(acceptSnapshot)) {}

void MultiplayerManager::Awake() {
    // The instance, the flag and the search's ticket and connection are static, so they outlast a
    // component and need resetting here.
    Instance = this;
    multiplayerInitialized = false;
    // No search outlives the run that began it.
    lobbyEntryId_.clear();
    searchConnection_.reset();
    SetEnabledMatchmaking(false);
}

void MultiplayerManager::Init() {
    protocol::Log("Init multiplayer engine");
    multiplayerInitialized = true;

    const auto fill = [this](BraincloudManager::Handler& slot,
                             void (MultiplayerManager::*handler)(const std::string&)) {
        // A slot that is already filled keeps its handler, so a repeated Init replaces nothing.
        if (!slot)
            slot = Guard([this, handler](const std::string& json) { (this->*handler)(json); });
    };
    fill(BraincloudManager::OnEventCallback, &MultiplayerManager::OnEventCallback);
    fill(BraincloudManager::OnLobbyCallback, &MultiplayerManager::OnLobbyCallback);
    fill(BraincloudManager::OnMessageCallback, &MultiplayerManager::OnMessageCallback);
    fill(BraincloudManager::OnRelayCallback, &MultiplayerManager::OnRelayCallback);
    fill(BraincloudManager::OnRelaySystemCallback, &MultiplayerManager::OnRelaySystemCallback);
    fill(BraincloudManager::OnAsyncCallback, &MultiplayerManager::OnAsyncCallback);
    fill(BraincloudManager::OnChatCallback, &MultiplayerManager::OnChatCallback);
}

void MultiplayerManager::Update() {
    // Stands before the check for a table, since a search runs while there is no match.
    SearchAgainOnNewConnection();
    if (!IsOnlineTableRunning())
        return;
    WatchOwnConnection();
    if (networkErrorWaits_)
        ShowNetworkError();
    if (snapshotRequest_.IsRunning())
        SendTableData();
    if (foeSeat_ == FoeSeat::Vacant)
        SeatComputer();
    SitComputerOnceTaken();
    HandleNetwork::RunNextCommand();
}

void MultiplayerManager::OnApplicationPause(bool paused) {
    LobbyView* view = LobbyView::Current();
    // Only going to the background during a search ends it; coming back does not begin a new one.
    if (!paused || !view || !GetEnabledMatchmaking())
        return;
    protocol::Log("Focus: False");
    view->OnEndFindPlayer();
}

bool MultiplayerManager::IsInOnlineMatch() const {
    return stage_ == Stage::Playing && !HandleNetwork::SINGLE_PLAYER;
}

// Stricter than IsInOnlineMatch: the stage can be Playing while no match is running on the table,
// and Update then skips the seats and commands.
bool MultiplayerManager::IsOnlineTableRunning() const {
    return IsInOnlineMatch() && GameManager::IsMatchRunning();
}
