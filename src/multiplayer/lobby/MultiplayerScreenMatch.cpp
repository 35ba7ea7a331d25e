/*
 * Shows the popups around a match, from the start through the rematch question to a break-off, and
 * carries out what their buttons decide. The free functions at the top leave the match: they close
 * the connection with a code that tells the reason and then move the view on. Start, waiting and
 * network popups share popupWaiter_, so each replaces the one before, while the rematch question
 * has a member of its own. closeAllPopup clears these and the join question and makes the player
 * free again.
 */
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/tables/Constants.h"
#include "engine/system/Localization.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/text/Lang.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"
#include "ui/popups/DirectPopup.h"
#include "ui/timers/PopupTimer.h"
#include "ui/topbar/TopBar.h"

using Lang::_L;
using namespace protocol;

namespace {

void ReturnToLobby() {
    if (const auto bar = TopBar::Instance())
        bar->SetupBack(true);
    engine::Flow::Send(kMatchNode, "EndMultiplayerMatch");
}

void CloseGame(int gameOverCode) {
    Log("Chiudo la partita!");
    MultiplayerManager::Instance->CloseGameConnection(gameOverCode);
    ReturnToLobby();
}

// Unlike CloseGame, this leaves by the top bar's Back instead of the flow event. When there is no
// top bar, only the connection is closed.
void CloseTableGame(int gameOverCode) {
    Log("Chiudo la partita a seguito di un generico network error.");
    MultiplayerManager::Instance->CloseGameConnection(gameOverCode);
    if (const auto bar = TopBar::Instance())
        bar->Back();
}

void DeclineNewGame() {
    MultiplayerManager::Instance->CloseGameConnection(MultiplayerManager::GAMEOVER_DECLINEDGAME);
    MultiplayerManager::Instance->DeclineNewGame(CGlobalsScopa::FOEID);
    MultiplayerManager::CleanLobbyLocal();
    ReturnToLobby();
}

} // namespace

void MultiplayerScreen::StartGame(const std::string& lobbyId) {
    MultiplayerManager::BroadcastMessage({},
                                         Json({{"command", MultiplayerManager::MSG_GAME_START}, {"lobbyId", lobbyId}}));
}

void MultiplayerScreen::ShowStartMatchPopup() {
    ClosePopupJoin();
    ShowWaiter(_L("CHALLENGE"), _L("MULTI_START_IN_PROGRESS"), Constants::TIMEOUT_MULTIPLAYER_START);
    // ShowWaiter has cancelled the usual timeout and none is set here, so the popup's own
    // countdown ends this wait. If the popup or its timer does not exist, no end handler is set.
    if (PopupTimer* timer = popupWaiter_ ? PopupTimer::Of(*popupWaiter_) : nullptr)
        timer->SetOnEndTimer(Guard([this](int) { OnEndTimerStartInProgress(); }));
}

void MultiplayerScreen::CloseStartMatchPopup() {
    ClosePopupJoin();
    closePopupWaiter();
}

void MultiplayerScreen::OnEndTimerStartInProgress() {
    AutoClosePopupWaitJoin();
    // Running out of time counts as a network error only if no match has started and the flow is
    // still at the match node. Otherwise the waiter just closes.
    if (!GameManager::IsMatchRunning() && engine::Flow::IsAt(kMatchNode))
        PopupGenericNetworkError("", "");
}

void MultiplayerScreen::PopupNetworkError(const std::string& text) {
    ShowNetworkPopup(text, [] { CloseGame(MultiplayerManager::GAMEOVER_NETWORKERROR); });
}

void MultiplayerScreen::PopupGenericNetworkError(const std::string& /*error*/, const std::string& /*exitKey*/) {
    ShowNetworkPopup(_L("NETWORK_ERROR"), [] { CloseTableGame(MultiplayerManager::GAMEOVER_NETWORKERROR); });
}

void MultiplayerScreen::ShowNetworkPopup(const std::string& message, engine::Action leave) {
    AutoClosePopupWaitJoin();
    // Kept in popupWaiter_ although it waits for nothing, so that closePopupWaiter or the next
    // waiter removes it. It is given no timeout and otherwise stays until the player leaves.
    popupWaiter_ = DirectPopup::Show(DirectPopup::Type::Singlebutton, {_L("NETWORK"), message, _L("Leave_Match")},
                                     {std::move(leave)});
}

void MultiplayerScreen::ShowNewGamePopup() {
    const std::string question =
        _L("PLAY_AGAIN_MULTI", {"[%foe]", engine::Markup::Escape(CGlobalsScopa::FOEDISPLAYNAME)});
    popupNewGame_ = DirectPopup::Show(DirectPopup::Type::Doublebutton, {_L("CHALLENGE"), question, _L("NO"), _L("YES")},
                                      {DeclineNewGame, Guard([this] { AcceptNewGame(); })});
}

void MultiplayerScreen::AcceptNewGame() {
    // The waiter is up before the answer is sent, so whatever follows from the answer finds it
    // there to close.
    PopupWaitFoe();
    MultiplayerManager::Instance->AcceptNewGame(CGlobalsScopa::FOEID);
}

void MultiplayerScreen::ShowDeclinedPopup() {
    closePopupWaiter();
    closePopupNewGame();
    // This popup is not stored in a member, so closeAllPopup does not reach it; its button closes
    // the game.
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {_L("CHALLENGE"), Contacts::TextAbout("FOE_DENY", CGlobalsScopa::FOEDISPLAYNAME), _L("THE_END")},
                      {[] { CloseGame(MultiplayerManager::GAMEOVER_DECLINEDGAME); }});
}

void MultiplayerScreen::closePopupWaiter() {
    CancelInvoke(kAutoCloseWait);
    // Emptying the member before Hide makes a repeated call harmless.
    if (const auto popup = std::exchange(popupWaiter_, nullptr))
        popup->Hide();
}

void MultiplayerScreen::closePopupNewGame() {
    if (const auto popup = std::exchange(popupNewGame_, nullptr))
        popup->Hide();
}

void MultiplayerScreen::closeAllPopup() {
    AutoClosePopupWaitJoin();
    closePopupNewGame();
    ClosePopupJoin();
}

void MultiplayerScreen::CompleteNewGameSilently() {
    // A replaced foe skips only the closing of the connection; the cleaning and the return to the
    // lobby happen either way.
    if (!MultiplayerManager::Instance->IsFoeReplaced())
        MultiplayerManager::Instance->CloseGameConnection(MultiplayerManager::GAMEOVER_COMPLETE);
    MultiplayerManager::CleanLobbyLocal();
    // With the count back at zero, LockSearchAfterAbandoning leaves the search unlocked on the
    // next entry.
    MultiplayerManager::ResetAbandonedMatchCount();
    ReturnToLobby();
}
