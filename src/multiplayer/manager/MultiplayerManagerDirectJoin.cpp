/*
 * Arranges a lobby or a match with one particular player by exchanging join messages.
 * AutoCreateTable opens a table, and OnLobbyCreated then sends its id to the opponent through
 * AutoAcceptJoin. AutoCreateMatch sends the player's profile as a request and starts a timer, and
 * AutoAcceptMatch on the other device answers with both members. If the timer runs out,
 * JoinRequestTimeout returns to the open search.
 */
#include "engine/io/Preferences.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/core.h>

using namespace protocol;

namespace {

constexpr const char* kJoinRequestTimeout = "JoinRequestTimeout";

} // namespace

// The view stops being free first, so a challenge that comes in meanwhile is declined. The player
// enters as ready, on the guest's team.
void MultiplayerManager::JoinLobby(const std::string& lobbyId, bool chat) {
    if (LobbyView* view = LobbyView::Current())
        view->isFree = false;
    platform::LobbyEntry entry;
    entry.isReady = true;
    entry.extraJson = Json(MemberProfile::Mine(chat).WriteLooks());
    entry.teamCode = kGuestTeam;
    platform::Cloud().Lobby().JoinLobby(lobbyId, entry, Logging("Success | ", "Failed lobby | "));
}

void MultiplayerManager::AutoCreateTable(const std::string& opponentId) {
    // The chat choice comes from the stored preference, not from the lobby view as in MyProfile.
    CreateTable(engine::Preferences::GetString("userChatEnabled") == "true", opponentId,
                [this](const std::string& lobbyId, const std::string& foeId) { OnLobbyCreated(lobbyId, foeId); });
}

void MultiplayerManager::OnLobbyCreated(const std::string& lobbyId, const std::string& opponentId) {
    Log(fmt::format("Creata lobby {}, avversario {}", lobbyId, opponentId));
    AutoAcceptJoin(opponentId, lobbyId);
}

void MultiplayerManager::AutoAcceptJoin(const std::string& profileId, const std::string& lobbyId) {
    SendMessage(profileId, Json({{"command", MSG_JOIN_ACCEPTED},
                                 {"profileId", profileId},
                                 {"lobbyId", lobbyId},
                                 {"chat", MyProfile().chat}}));
}

void MultiplayerManager::AutoSendJoinRequest(const std::string& profileId, const std::string& opponentId) {
    SendMessage(opponentId, Json({{"command", MSG_JOIN_REQUEST}, {"profileId", profileId}, {"foeId", opponentId}}));
}

void MultiplayerManager::AutoDeclineJoin(const std::string& profileId) {
    SendMessage(profileId, Json({{"command", MSG_JOIN_DECLINED}}));
}

// The request is flat: the profile's fields lie beside "command" and "team". AutoAcceptMatch
// therefore only has to remove the command to have a complete member entry, already marked as the
// owner's team.
void MultiplayerManager::AutoCreateMatch(const std::string& opponentId) {
    BCGSDictionary request = GetMyExtraData().Write();
    request.Set("command", MSG_JOIN_REQUEST);
    request.Set("team", kOwnerTeam);
    SendMessage(opponentId, Json(std::move(request)));
    EnableJoinRequestTimeout(true);
}

void MultiplayerManager::AutoAcceptMatch(const std::string& senderId, const BCGSData& request) {
    if (LobbyView* view = LobbyView::Current()) {
        view->ShowFindPlayer(false);
        view->ShowStartMatchPopup();
    }
    BCGSDictionary requester = request.BaseData();
    requester.Remove("command");
    BCGSDictionary me = MyProfile().Write();
    me.Set("team", kGuestTeam);
    // The requester comes first in the list and this player second, matching the owner and guest
    // teams set on them.
    SendMessage(senderId, Json({{"command", MSG_JOIN_ACCEPTED},
                                {"profileId", senderId},
                                {"members", BCGSValue::List{std::move(requester), std::move(me)}}}));
}

// Starting and cancelling use the same timer name, so a call with false stops the timer that
// AutoCreateMatch started.
void MultiplayerManager::EnableJoinRequestTimeout(bool enable) {
    if (enable) {
        Invoke(kJoinRequestTimeout, TIMEOUT_JOINREQUEST, [this] { JoinRequestTimeout(); });
        return;
    }
    Log("Cancel invoke di Join timeout request");
    CancelInvoke(kJoinRequestTimeout);
}

void MultiplayerManager::JoinRequestTimeout() {
    Log("JoinRequest Timeout. Renditi disponibile per altri.");
    // Without a connection id this is the open search, which also drops any challenge in progress.
    FindPlayers();
    if (LobbyView* view = LobbyView::Current())
        view->isFree = true;
}
