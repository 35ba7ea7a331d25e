/*
 * Takes in JSON messages from two channels, the messaging service and the match relay, and turns
 * both into one Message that ParseMessage routes by command and sender. Commands open to any
 * player are tried first; the rest depend on whether the sender is the current opponent, the
 * opponent of a match already left, or the one in the stored lobby. The senders at the top are the
 * outgoing side of the same protocol.
 */
#include "backend/contract/StoredLobby.h"
#include "backend/contract/links/MessageLinks.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"

using namespace protocol;
using platform::Cloud;

namespace {

// Loads the stored lobby on each call, so once CleanLobbyLocal has cleared it, the former opponent
// no longer passes.
bool IsStoredOpponent(const std::string& profileId) {
    const std::optional<StoredLobby> stored = StoredLobby::Load();
    return stored && stored->opponentId == profileId;
}

} // namespace

void MultiplayerManager::SendMessage(const std::string& profileId, const std::string& json) {
    Cloud().Messaging().SendMessage({profileId}, json, Logging("Success | ", "Failed send message | "));
}

void MultiplayerManager::BroadcastMessage(const std::vector<std::string>& profileIds, const std::string& json) {
    Cloud().Messaging().SendMessage(profileIds, json, Logging("Success | ", "Failed broadcast message | "));
}

void MultiplayerManager::BroadcastRoomMessage(const std::string& json) {
    Cloud().Relay().SendToAll(json);
}

// The sender's card pairs `profileId` with the name, level and avatar from MyProfile, so it has to
// be this player's own id. Both sides are addressed, which is why OnFriendshipMessage has to
// recognise a copy of one's own.
void MultiplayerManager::SendAcceptedFriendship(const std::string& profileId, const std::string& friendId) {
    const MemberProfile me = MyProfile();
    const BCGSDictionary sender{{"profileId", profileId},    {"name", me.displayName}, {"facebookId", me.facebookId},
                                {"userLevel", me.userLevel}, {"avatar", me.avatar},    {"frame", me.frame}};
    BroadcastMessage({profileId, friendId}, Json({{"command", MSG_ACCEPTED_FRIENDSHIP},
                                                  {"category", "mail"},
                                                  {"type", "INFO"},
                                                  {"body", "added-friend-confirmation"},
                                                  {"title", "friend_request_tt"},
                                                  {"textButton", "OK"},
                                                  {"extra", sender}}));
}

// Unwraps data, then message, then content and from; the message id sits beside the envelope in
// data, not inside it. Events of any other operation are dropped.
void MultiplayerManager::OnMessageCallback(const std::string& json) {
    const BCGSData event(json);
    if (TextOf(event, "operation") != "INCOMING")
        return;
    const BCGSData data = ObjectOf(event, "data");
    const BCGSData envelope = ObjectOf(data, "message");
    const BCGSData from = ObjectOf(envelope, "from");
    ParseMessage({ObjectOf(envelope, "content"), TextOf(from, "id"), TextOf(from, "name"), TextOf(data, "msgId")});
}

// The relay's JSON is the bare content with no envelope, so the sender is filled in as the current
// opponent, and the name and message id stay unset.
void MultiplayerManager::OnRelayCallback(const std::string& json) {
    Log("Relay -> " + json);
    // Nobody else is let into the room.
    if (IsInOnlineMatch())
        ParseMessage({BCGSData(json), CGlobalsScopa::FOEID});
}

void MultiplayerManager::ParseMessage(const Message& message) {
    const std::string command = TextOf(message.content, "command");
    if (message.senderId.empty() || ParseLobbyMessage(command, message))
        return;

    // Order matters here. A table request from the current opponent belongs to the match being
    // played, so RetellLeaving sees only requests that reach it outside that case. MSG_REJOIN
    // counts only from oneself: RequestRejoin sends it to this player's own id, and its arrival
    // shows that the channel delivers again.
    if (command.starts_with("MM"))
        ParseTurnRecord(message);
    else if (command == MSG_REJOIN && message.senderId == MyId())
        RejoinLobby();
    else if (IsInOnlineMatch() && message.senderId == CGlobalsScopa::FOEID)
        ParseMatchMessage(command, message.content);
    else if (command == MSG_GET_TABLE_DATA)
        RetellLeaving(message);
    else if (IsStoredOpponent(message.senderId))
        ParseStoredMatchMessage(command, message.content);
}

/// What any player may send. False for any other command.
bool MultiplayerManager::ParseLobbyMessage(const std::string& command, const Message& message) {
    if (command == MSG_FRIEND_JOIN_REQUEST)
        OnChallengeReceived(message);
    else if (command == MSG_FRIEND_JOIN_ACCEPTED)
        OnChallengeAccepted(message);
    else if (command == MSG_FRIEND_JOIN_DECLINED)
        OnChallengeDeclined(message);
    else if (command == MSG_JOIN_REQUEST || command == MSG_JOIN_ACCEPTED || command == MSG_JOIN_DECLINED)
        Log("MSG_" + command);
    else if (command == MSG_ACCEPTED_FRIENDSHIP || command == MSG_REQUEST_FRIENDSHIP)
        OnFriendshipMessage(command, message);
    else
        return false;
    // True stops ParseMessage, even for the join commands that are merely logged.
    return true;
}

/// From the opponent of the match that is being played.
void MultiplayerManager::ParseMatchMessage(const std::string& command, const BCGSData& content) {
    if (command == MSG_PLAYER_READY) {
        OnFoeReady(content);
    } else if (command == MSG_ACCEPT_NEW_GAME) {
        SetPlayerAccepted(CGlobalsScopa::FOEID, PLAYER_ACCEPT);
    } else if (command == MSG_DECLINE_NEW_GAME) {
        CleanLobbyLocal();
        SetPlayerAccepted(CGlobalsScopa::FOEID, PLAYER_DECLINE);
    } else if (command == MSG_LEAVE_GAME) {
        // The pending snapshot is stopped because SendTableData would seat the opponent again
        // after they had left. Passing false to FoeLeaveGame vacates the seat instead of showing
        // the declined popup.
        CleanLobbyLocal();
        snapshotRequest_.Stop();
        FoeLeaveGame(false);
        TellFoeLeft();
    } else if (command == MSG_FOE_PING && IsOnlineTableRunning()) {
        ThrowCardPong();
    } else if (command == MSG_GAME_IN_PROGRESS && TextOf(content, "lobbyId") == lobbyIdCache_) {
        // The id check ignores a question about some earlier match.
        OnFoeAsksForMatch();
    } else if (command == MSG_GET_TABLE_DATA && TextOf(content, "lobbyId") == lobbyIdCache_) {
        OnFoeAsksForTable();
    } else if (command == MSG_SET_TABLE_DATA && std::exchange(askedForTable_, false)) {
        // The flag set by AskForTableBack is cleared by the first table that arrives, so one
        // request takes up one table at most, and an unrequested table is ignored. Other commands
        // leave the flag alone, since the exchange runs only after the command matches.
        TakeUpFoesTable(content);
    }
}

/// An opponent whose channel was down when this player left asks for the table once it is back: they hear that the
/// match was left, and their computer plays it out, instead of waiting for this seat for ever.
void MultiplayerManager::RetellLeaving(const Message& message) const {
    // An empty `leftMatchId_` means there is no departure to repeat. Sender and lobby must both
    // match, so a request about another match gets no answer.
    if (leftMatchId_.empty() || message.senderId != leftFoeId_ || TextOf(message.content, "lobbyId") != leftMatchId_)
        return;
    Log("The opponent asks for the table of the match left: telling them again");
    SendMessage(leftFoeId_,
                Json({{"command", MSG_LEAVE_GAME}, {"profileId", MyId()}, {"abandoned", GAMEOVER_ABANDONED}}));
}

/// From the opponent of a match that this device has dropped out of.
void MultiplayerManager::ParseStoredMatchMessage(const std::string& command, const BCGSData& content) {
    // OfferRejoin checks the id against the stored lobby, and SetTableData acts only during a
    // rejoin. A leave or decline clears the stored lobby, which ends the chance to rejoin.
    if (command == MSG_GAME_STILL_IN_PROGRESS)
        OfferRejoin(TextOf(content, "lobbyId"));
    else if (command == MSG_SET_TABLE_DATA)
        SetTableData(content);
    else if (command == MSG_LEAVE_GAME || command == MSG_DECLINE_NEW_GAME)
        CleanLobbyLocal();
}

void MultiplayerManager::OnFriendshipMessage(const std::string& command, const Message& message) {
    IRemoteMessageInbox* inbox = IRemoteMessageInbox::Current();
    // A copy of one's own broadcast stays out of the inbox, but the steps below still run for it,
    // so the friends list refreshes on both sides.
    if (inbox && message.senderId != MyId()) {
        const BCGSDictionary from{{"id", message.senderId}, {"name", message.senderName}};
        inbox->RealtimeMessage(BCGSData(BCGSDictionary{{"content", message.content.BaseData()}, {"from", from}}),
                               message.id);
    }

    if (command == MSG_REQUEST_FRIENDSHIP)
        friendInvitationReceived = true;
    else if (LobbyView* view = LobbyView::Current())
        view->RefreshFriends();
}
