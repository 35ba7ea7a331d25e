/*
 * Runs the lobby's life cycle and its random search. AwakeScreen finds the widgets and binds the
 * handlers, so it has to run before the two enter methods use them. LeaveScreen ends the event
 * subscription, the table refresh, the chat connection and a running search. A search starts in
 * DoGetRandomOpponent, which the video reward button is given as its action, and ends in
 * OnEndFindPlayer through the cancel button, the timer or leaving the view.
 */
#include "multiplayer/lobby/MultiplayerScreen.h"

#include "backend/contract/events/SocialEvents.h"
#include "cardtable/tables/Constants.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/CGlobals.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/players/Contacts.h"
#include "multiplayer/players/UserStatusDisplay.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ButtonActionOnVideoReward.h"
#include "ui/popups/PopupManager.h"
#include "ui/timers/PopupTimer.h"

MultiplayerScreen::MultiplayerScreen()
    : ViewBase("multiplayer/lobby/MultiplayerScreen.qml", {.ShowBack = true,
                                                           .ShowCoins = true,
                                                           .ShowGems = true,
                                                           .ShowBackground = true,
                                                           .FunctionButton = TopBarFunctionButton::Menu}) {}

void MultiplayerScreen::SetupGameSegmentBriscola() {
    Find("rules").SetVisible(false);
}

void MultiplayerScreen::AwakeScreen() {
    Instance = this;
    userStatus_ = Add<UserStatusDisplay>(Find("userStatus"));
    buttonActionVideoReward_ = Add<ButtonActionOnVideoReward>(Find("search"));
    findPlayerTimer_ = Add<PopupTimer>(Find<engine::Label>("searchTimer"));
    OnClick("cancelSearch", [this] { CancelRandomOpponent(); });
    BindTables();
    BindChat();
    BindToolMenu();
}

void MultiplayerScreen::EnterScreenOnce() {
    const auto search = [this](const std::string& /*adName*/) {
        DoGetRandomOpponent();
        return 0;
    };
    buttonActionVideoReward_->SetUp(search, true, AdsManager::PLCM_MULTIPLAYER);
}

void MultiplayerScreen::EnterScreen() {
    ViewBase::EnterScreen();
    LockSearchAfterAbandoning();
    EventSystem::Subscribe(this);
    isFree = true;

    Root().Set("prize", CGlobals::MULTIPLAYER_WIN_RANDOM);
    Root().Set("hasServer", hasServer);
    ToggleCreateTableButtonLabel();
    ChatPreferences();
    ShowFindPlayer(false);

    MultiplayerManager::SetPresenceVisibility(true);
    MultiplayerManager::Instance->ChatConnection(true);
    SetRefreshList(true);
    // Chat rows survive leaving the view, so their relation marks are worked out again once the
    // opponents' data has arrived.
    EventSystem::Raise(&IGetOpponentsDataCallback::GetOpponentsData, Guard([this] { RefreshOpponent(); }));
    CheckFriendInvitation();
}

void MultiplayerScreen::LeaveScreen() {
    EventSystem::Unsubscribe(this);
    SetRefreshList(false);
    // ButtonCloseChat also brings back the top bar and removes the banner, which would otherwise
    // stay changed in the next view.
    if (IsChatOpen())
        ButtonCloseChat();
    if (Root().Get("searching").AsBool())
        OnEndFindPlayer();
    MultiplayerManager::Instance->ChatConnection(false);
    MultiplayerManager::Instance->LeaveLobby();
}

void MultiplayerScreen::OnGotoLobby(const std::string& lobbyId) {
    MultiplayerManager::Instance->RequestRejoin(lobbyId);
}

void MultiplayerScreen::LockSearchAfterAbandoning() {
    const bool hasAbandoned = MultiplayerManager::GetAbandonedMatchCount() > 0;
    buttonActionVideoReward_->Unlock(!hasAbandoned);
    // The exchange sets the flag while reading it, so the notice shows on the first locked entry
    // and not on later ones until DoGetRandomOpponent clears the flag. With a count of 0 the flag
    // is not touched.
    if (hasAbandoned && !std::exchange(wasAbandonedNoticeDisplayed_, true))
        PopupManager::Instance().Show("MultiplayerWatchAdToPlay");
}

void MultiplayerScreen::CheckFriendInvitation() {
    // Reading clears the flag, so one invitation raises the mail check once and not on each entry.
    if (std::exchange(MultiplayerManager::Instance->friendInvitationReceived, false))
        EventSystem::Raise(&ICheckMessagesCallbacks::OnCheckMessages, "", "mail");
}

void MultiplayerScreen::DoGetRandomOpponent() {
    // Returning here leaves the abandoned count and the notice flag as they were, because no
    // search has begun.
    if (!hasServer) {
        Contacts::Announce("Lobby_Title", "Lobby_NoServerHelp");
        return;
    }
    MultiplayerManager::Instance->FindPlayers();
    ShowFindPlayer(true);
    MultiplayerManager::ResetAbandonedMatchCount();
    wasAbandonedNoticeDisplayed_ = false;
    MultiplayerManager::Instance->StopWaitingForFoe();
}

void MultiplayerScreen::ShowFindPlayer(bool shown) {
    Root().Set("searching", shown);
    // The end of the countdown leads to OnEndFindPlayer, which calls back here with false, so the
    // timer and the "searching" property change together.
    findPlayerTimer_->SetTimer(Constants::TIMEOUT_MULTIPLAYER_SEARCH).SetVisible(shown).SetOnEndTimer([this](int) {
        OnEndFindPlayer();
    });
}

void MultiplayerScreen::OnEndFindPlayer() {
    MultiplayerManager::Instance->EnableJoinRequestTimeout(false);
    MultiplayerManager::DisableMatchMaking();
    ShowFindPlayer(false);
    isFree = true;
}
