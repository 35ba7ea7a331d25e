/*
 * Handles the popups of a match and the way out of it. `leavePopup_` holds the player's own
 * question and `popupWaiter_` the latest message about online play, each new one closing the last.
 * Popups that stop the clock must start it again however they end: by an answer, by a replacement
 * or by the screen being left. Confirmed exits meet in ConfirmExit, which reports the match,
 * leaves the online game, clears the summary and sends the flow to a home view.
 */
#include "cardtable/layout/CardTapInput.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/records/OpponentData.h"
#include "foundation/text/Lang.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/players/UserStatusDisplay.h"
#include "screens/match/GameSingleScreen.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsTable.h"
#include "ui/popups/DirectPopup.h"
#include "ui/views/ViewModels.h"

using Lang::_L;

namespace {

// Positions in the callback lists below: quit is 0 and stay is 1 in AskToLeave, while playing on
// is 0 and the result is 1 in PopupFoeLeftMatchIsYours. They go into "cancelIndex", so reordering
// a list means changing its constant too.
constexpr int kStayButton = 1;
constexpr int kPlayOnButton = 0;

void ReportInterruptedMatch() {
    const UserSettings& player = GlobalsManager::Settings();
    EventSystem::Raise(&IAnalyticsCallbacks::OnPlayEnd, AnalyticsTableName(), player.lastTableGuid, 0,
                       player.Currency1(), "interrupt", 0, player.UserExperience, 0, 0, player.Currency2());
}

void LeaveOnlineMatch(int abandonCode) {
    const auto manager = MultiplayerManager::Instance;
    if (!manager)
        return;
    // Only the abandoned code in a match that is not friendly adds to the count. A network error
    // leaves by the same path without adding to it.
    if (abandonCode == MultiplayerManager::GAMEOVER_ABANDONED && !manager->IsFriendlyMatch())
        MultiplayerManager::IncAbandonedMatchCount();
    // The leave call comes first, while the game connection is still open; closing it is the last
    // step.
    manager->LeaveGame(GlobalsManager::Settings().ProfileId, abandonCode);
    manager->CloseGameConnection(abandonCode);
}

/// Against the computer only a staked table costs anything to leave; online, leaving loses the match, and with it a
/// friendly match's stake.
std::string_view LeavingCosts() {
    if (!HandleNetwork::SINGLE_PLAYER) {
        // Without a manager the friendly state is unknown, and the ordinary online text is used.
        const auto manager = MultiplayerManager::Instance;
        return manager && manager->IsFriendlyMatch() ? "Popup_leaveFriendlyMatch" : "Popup_leaveOnlineMatch";
    }
    return ConfigTables::GetCurrentTableType().isPremium ? "Leave_premium_table" : "Popup_leaveMatch";
}

constexpr float kAdvertDelay = 1;

void ShowAdvertAfterLeaving() {
    // With no card thrown the check stops at the first condition, so CheckOnEnd is not even called
    // and leaving an untouched table shows no advert.
    const bool due = GameManager::throwedCards > 0 && AdsManager::CheckOnEnd();
    CLog::Log("Ads", fmt::format("Left after {} cards, interstitial due: {}", GameManager::throwedCards, due));
    if (due && AdsManager::Instance)
        AdsManager::Instance->ShowInterstitial(AdsManager::PLCM_INTERSTITIAL);
}

} // namespace

void GameSingleScreen::AskToLeave() {
    // A second press of the back key must not stack another question on the first.
    if (leavePopup_)
        return;
    const auto quit = [this] { ConfirmExit(MultiplayerManager::GAMEOVER_ABANDONED); };
    const auto stay = [this] {
        CLog::Log("Game", "Popup canceled");
        tableController_->ResumeGame();
    };
    leavePopup_ =
        DirectPopup::Show(DirectPopup::Type::Doublebutton,
                          {_L("Leave_Match"), _L(LeavingCosts()), _L("TEXT_POPUP_QUIT"), _L("TEXT_POPUP_STAY")},
                          {Guard(quit), Guard(stay)});
    // The clock stops only once the popup exists. Pausing without one would freeze the match with
    // no button to resume it.
    if (!leavePopup_)
        return;
    leavePopup_->Root().Set("cancelIndex", kStayButton);
    tableController_->PauseGame();
}

/// The match may end under the question, which must not leave the clock stopped.
void GameSingleScreen::CloseLeavePopup() {
    // The exchange empties the field before the popup is hidden, so a repeated call finds nothing
    // and does not resume the game a second time.
    if (const auto popup = std::exchange(leavePopup_, nullptr)) {
        popup->Hide();
        tableController_->ResumeGame();
    }
}

void GameSingleScreen::ConfirmExit(int abandonCode) {
    // Reported first, while the settings still hold the id of the match being left.
    ReportInterruptedMatch();
    CLog::Log("Game", "Popup confirmed");
    const bool online = !HandleNetwork::SINGLE_PLAYER;
    if (online)
        LeaveOnlineMatch(abandonCode);
    // The question has paused the match, and the views that follow must not inherit a stopped
    // clock.
    tableController_->ResumeGame();
    // A NewHand or Tiebreak left in the summary would make the next entry continue this match:
    // PrepareTable would pass on its scores and the reward selector would be skipped.
    UIViewExtensions::GetViewModel<EndMatchViewModel>().NewGame();
    engine::Flow::Send(online ? engine::Route{"Homepage", "BackMultiplayer"} : engine::Route{"UI", "HomePage"});
    // The advert waits a second after the flow is sent on, and its function uses nothing of this
    // screen.
    Invoke("ShowAds", kAdvertDelay, ShowAdvertAfterLeaving);
}

void GameSingleScreen::closePopupWaiter() {
    if (const auto popup = std::exchange(popupWaiter_, nullptr))
        popup->Hide();
    // Tested apart from the popup, whose weak handle may already be empty while the clock it
    // stopped still stands.
    if (std::exchange(popupWaiterPaused_, false))
        tableController_->ResumeGame();
}

void GameSingleScreen::WaitForFoePopup(bool show) {
    CLog::Log("Game", show ? "Waiting for foe to enter..." : "Foe has entered the match.");
    closePopupWaiter();
    if (show)
        popupWaiter_ = DirectPopup::Show(DirectPopup::Type::Waiter, {_L("MULTIPLAYER"), _L("WAIT_FULL_ROOM")});
    // Card taps are blocked exactly as long as the wait is shown; the call with false gives them
    // back even if no popup was open.
    CardTapInput::ENABLE_INPUT_GENERAL = !show;
}

void GameSingleScreen::ShowProblem(std::string_view titleKey, std::string_view messageKey, engine::Action onConfirm) {
    // The old popup goes first, and with it any pause it made. The new message does not pause the
    // game.
    closePopupWaiter();
    popupWaiter_ =
        DirectPopup::Show(DirectPopup::Type::Singlebutton, {_L(titleKey), _L(messageKey), _L("TEXT_POPUP_QUIT")},
                          {Guard(std::move(onConfirm))});
}

void GameSingleScreen::PopupFoeDisconnected() {
    ShowProblem("Opponent_lost_connection_TITLE", "Opponent_lost_connection_MSG", [this] {
        CLog::Log("Multiplayer", "Foe disconnected, leave the game?");
        ConfirmExit(MultiplayerManager::GAMEOVER_NETWORKERROR);
    });
}

void GameSingleScreen::PopupFoeLeaveGame() {
    ShowProblem("Opponent_exited_match_TITLE", "Opponent_exited_match_MSG", [this] {
        CLog::Log("Multiplayer", "Termino?");
        if (!engine::Flow::IsAt("Multiplayer"))
            ConfirmExit(MultiplayerManager::GAMEOVER_ABANDONED);
    });
}

void GameSingleScreen::ShowFoePlayedByComputer(bool shown) {
    if (!HandleNetwork::SINGLE_PLAYER)
        userStatusFoe_->ShowPlayedByComputer(shown);
}

/// The match is over for the server, which counts it as the player's win whatever the computer's play-out gives; the
/// player need not sit through it.
void GameSingleScreen::PopupFoeLeftMatchIsYours() {
    // Both closings may resume the game, so they must precede the PauseGame at the end of this
    // method; after it they would undo the new pause.
    CloseLeavePopup();
    closePopupWaiter();
    const auto seeResult = [this] {
        CLog::Log("Multiplayer", "The opponent left: ending the match at once");
        // The flag is cleared because the game is resumed right here. Left true, it would make a
        // later closePopupWaiter resume again, even under an open leave question that has paused
        // the match. The same holds for playing on.
        popupWaiterPaused_ = false;
        tableController_->ResumeGame();
        // Called after resuming, so that the end of the match does not run against a stopped
        // clock.
        tableController_->EndNow();
    };
    const auto playOn = [this] {
        CLog::Log("Multiplayer", "The opponent left: playing the game out against the computer");
        popupWaiterPaused_ = false;
        tableController_->ResumeGame();
    };
    popupWaiter_ = DirectPopup::Show(DirectPopup::Type::Doublebutton,
                                     {_L("Opponent_left_yours_TITLE"), _L("Opponent_left_yours_MSG"),
                                      _L("Opponent_left_yours_PLAY_ON"), _L("Opponent_left_yours_RESULT")},
                                     {Guard(playOn), Guard(seeResult)});
    // If the popup cannot be shown, the match simply plays on against the computer, unpaused.
    if (!popupWaiter_)
        return;
    // The back key plays on, which changes nothing.
    popupWaiter_->Root().Set("cancelIndex", kPlayOnButton);
    tableController_->PauseGame();
    popupWaiterPaused_ = true;
}

void GameSingleScreen::PopupNetworkError() {
    ShowProblem("NETWORK", "NETWORK_ERROR", [this] {
        CLog::Log("Multiplayer", "Network error, devo terminare.");
        ConfirmExit(MultiplayerManager::GAMEOVER_NETWORKERROR);
    });
}

void GameSingleScreen::CheckNetworkPopup() {
    // Called when a remote turn arrives. That turn shows the opponent is still connected, so a
    // message still on screen is out of date; without one there is nothing to correct.
    if (!popupWaiter_)
        return;
    CLog::Log("Multiplayer", "Popup di errore rete presente, ma turno remoto ricevuto.");
    closePopupWaiter();
    OpponentData foe;
    // The opponent is entered as online before the presence check is switched on for that player.
    foe.id = CGlobalsScopa::FOEID;
    foe.online = true;
    MultiplayerManager::EnableCheckPresence({foe});
}
