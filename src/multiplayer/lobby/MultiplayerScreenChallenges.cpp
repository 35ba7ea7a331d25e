/*
 * Handles both sides of a challenge. The asking side sends a request and shows a waiter through
 * WaitForAnswer; the asked side gets a yes or no question through AskToPlay, and after a yes waits
 * for the match in PopupWaitFoe. Requests for an open table travel as direct messages, while
 * challenges between friends go through the manager's own calls. The waiter and the question each
 * have one popup member and one named timeout, which must be cancelled and set together. isFree is
 * false while an answer is awaited and true again once the waiter closes or the question is
 * declined.
 */
#include "cardtable/tables/Constants.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"
#include "ui/popups/DirectPopup.h"

#include <fmt/core.h>

using Lang::_L;
using namespace protocol;

namespace {

// A balance equal to the stake is enough.
bool CanPayStake() {
    return GlobalsManager::Settings().Currency1() >= CGlobals::MULTIPLAYER_PAY;
}

} // namespace

// Being static, it works through Instance, which AwakeScreen must have set before. The empty id in
// the second branch means that there is no challenger to decline.
void MultiplayerScreen::InviteChatUser(const std::string& profileId, const std::string& name) {
    Log("Send invitation to: " + profileId);
    if (CanPayStake())
        Instance->SendFriendJoinRequest(MyId(), profileId, name);
    else
        Instance->OpenInsufficientCurrencyPopup("");
}

void MultiplayerScreen::SendJoinRequest(const std::string& lobbyId, const std::string& ownerId,
                                        const std::string& tableName) {
    // The player's own table needs no request, so nothing is sent and no waiter appears.
    if (ownerId == MyId())
        return;
    Log(fmt::format("{} - {} - {} - {}", lobbyId, ownerId, GlobalsManager::Settings().DisplayName, MyId()));
    MultiplayerManager::SendMessage(ownerId,
                                    Json({{"command", MultiplayerManager::MSG_JOIN_REQUEST}, {"lobbyId", lobbyId}}));
    // Silence from a table's owner gets a notice of its own, whereas an unanswered friend
    // challenge just closes the waiter. The name is captured by value because the callback runs
    // long after this call has returned.
    WaitForAnswer(tableName, [tableName] { Contacts::Announce("HELP_INFO_TITLE", "Tables_NoSeat", tableName); });
}

void MultiplayerScreen::SendFriendJoinRequest(const std::string& profileId, const std::string& friendId,
                                              const std::string& name) {
    if (friendId == profileId)
        return;
    MultiplayerManager::Instance->SendJoinRequestToFriend(profileId, friendId);
    WaitForAnswer(name);
}

void MultiplayerScreen::OpenInsufficientCurrencyPopup(const std::string& challengerId) {
    // Declining first gives the challenger an answer at once, and closes the question before the
    // shop offer appears.
    if (!challengerId.empty())
        DeclineFriendJoin(challengerId);
    const std::string message =
        _L("Challenge_NotEnoughCoins", {"[%pay]", Util::InserThousandInToString(CGlobals::MULTIPLAYER_PAY), "[%coins]",
                                        Util::InserThousandInToString(GlobalsManager::Settings().Currency1())});
    DirectPopup::Show(DirectPopup::Type::Doublebutton,
                      {_L("HEADER_LOST"), message, _L("CLOSE"), _L("Popup_goToTheShop")},
                      {nullptr, [] { EventSystem::Raise(&IShopOpenerCallback::OpenShop, "CURRENCY BASE"); }});
}

void MultiplayerScreen::ShowWaiter(const std::string& title, const std::string& message, float seconds) {
    // This also cancels the earlier waiter's timeout, which could otherwise close the new popup
    // too soon. Callers must therefore schedule their own timeout after ShowWaiter, never before
    // it.
    closePopupWaiter();
    popupWaiter_ = DirectPopup::Show(DirectPopup::Type::Waiter, {title, message}, {}, seconds);
}

void MultiplayerScreen::WaitForAnswer(const std::string& name, engine::Action onSilence) {
    isFree = false;
    ShowWaiter(_L("CHALLENGE_SENT"), Contacts::TextAbout("WAIT_ACCEPT_CHALLENGE", name),
               Constants::TIMEOUT_MULTIPLAYER_POPUP);
    // The waiter closes and isFree is restored before onSilence runs, so a notice shown there does
    // not appear under a waiter that is still open.
    InvokeUnscaled(kAutoCloseWait, Constants::TIMEOUT_MULTIPLAYER_POPUP, [this, onSilence = std::move(onSilence)] {
        AutoClosePopupWaitJoin();
        if (onSilence)
            onSilence();
    });
}

void MultiplayerScreen::PopupWaitFoe() {
    ShowWaiter(_L("CHALLENGE"), _L("WAIT_FULL_ROOM"), Constants::TIMEOUT_MULTIPLAYER_START);
    InvokeUnscaled(kAutoCloseWait, Constants::TIMEOUT_MULTIPLAYER_START, [this] { AutoClosePopupWaitJoin(); });
}

// Closing the waiter also cancels its pending timeout, so calling this early, on an answer, leaves
// no second call behind.
void MultiplayerScreen::AutoClosePopupWaitJoin() {
    closePopupWaiter();
    isFree = true;
}

void MultiplayerScreen::ShowJoinDeclinedPopup(const std::string& name) {
    AutoClosePopupWaitJoin();
    Contacts::Announce("HELP_INFO_TITLE", "FOE_DENY", name);
}

void MultiplayerScreen::ShowChallengeExpiredPopup(const std::string& name) {
    AutoClosePopupWaitJoin();
    CancelInvoke(kAutoCloseWait);
    Contacts::Announce("HELP_INFO_TITLE", "Challenge_Expired", name);
}

void MultiplayerScreen::ShowFriendJoinPopup(const std::string& name, const std::string& profileId) {
    AskToPlay(
        _L("CHALLENGE"), name, profileId, [this, profileId] { DeclineFriendJoin(profileId); },
        [this, profileId] { AcceptFriendJoin(profileId); });
}

void MultiplayerScreen::ShowJoinPopup(const std::string& name, const std::string& profileId,
                                      const std::string& lobbyId) {
    // Without a lobby id there is no table to accept the player into, so the question is not
    // asked.
    if (lobbyId.empty())
        return;
    AskToPlay(
        _L("REQUEST"), name, profileId, [this, profileId] { DeclineJoin(profileId); },
        [this, profileId, lobbyId] { AcceptJoin(profileId, lobbyId); });
}

void MultiplayerScreen::AskToPlay(const std::string& title, const std::string& name, const std::string& profileId,
                                  engine::Action decline, engine::Action accept) {
    // The name goes in last, so that nothing in it is taken for a placeholder.
    const std::string question =
        _L("PLAY_WITH_YOU",
           {"[%win]", Util::InserThousandInToString(CGlobals::MULTIPLAYER_WIN), "[%pay]",
            Util::InserThousandInToString(CGlobals::MULTIPLAYER_PAY), "[%user]", engine::Markup::Escape(name)});
    // One question is open at a time. The old popup and its timeout go before the new ones take
    // over the same member and the same timeout name.
    ClosePopupJoin();
    popupJoin_ =
        DirectPopup::Show(DirectPopup::Type::Doublebutton, {title, question, _L("NO"), _L("YES")},
                          {Guard(std::move(decline)), Guard(std::move(accept))}, Constants::TIMEOUT_MULTIPLAYER_POPUP);
    if (popupJoin_)
        popupJoin_->Root().Set("cancelIndex", 0);
    InvokeUnscaled(kAutoCloseRequest, Constants::TIMEOUT_MULTIPLAYER_POPUP,
                   [this, profileId] { DeclineJoin(profileId); });
}

void MultiplayerScreen::ClosePopupJoin() {
    // The timeout is cancelled on each way out, so a question that was answered with yes cannot be
    // declined later by its own timer.
    CancelInvoke(kAutoCloseRequest);
    // The member is emptied before Hide, so a call that comes back here meanwhile finds nothing
    // left to close.
    if (const auto popup = std::exchange(popupJoin_, nullptr))
        popup->Hide();
}

void MultiplayerScreen::AcceptJoin(const std::string& profileId, const std::string& lobbyId) {
    ClosePopupJoin();
    MultiplayerManager::SendMessage(
        profileId,
        Json({{"command", MultiplayerManager::MSG_JOIN_ACCEPTED}, {"profileId", profileId}, {"lobbyId", lobbyId}}));
    PopupWaitFoe();
}

void MultiplayerScreen::DeclineJoin(const std::string& profileId) {
    ClosePopupJoin();
    isFree = true;
    MultiplayerManager::SendMessage(profileId, Json({{"command", MultiplayerManager::MSG_JOIN_DECLINED}}));
}

void MultiplayerScreen::AcceptFriendJoin(const std::string& challengerId) {
    ClosePopupJoin();
    // The stake is checked at the yes, not when the question appears. A player who is short of
    // coins sees the shop offer, and the challenger is declined on the way.
    if (!CanPayStake()) {
        OpenInsufficientCurrencyPopup(challengerId);
        return;
    }
    MultiplayerManager::Instance->AcceptFriendChallenge(challengerId);
    PopupWaitFoe();
}

void MultiplayerScreen::DeclineFriendJoin(const std::string& challengerId) {
    ClosePopupJoin();
    isFree = true;
    MultiplayerManager::Instance->DeclineFriendChallenge(challengerId);
}
