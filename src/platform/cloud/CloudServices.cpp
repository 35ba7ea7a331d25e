/*
 * Translates typed requests into a service name, an operation name and a JSON data object, and
 * passes them to the client's call queue. The arguments are not validated here, and the callback
 * goes along unchanged. Texts that hold JSON go through ParseArgument, whereas ids and plain texts
 * are put in as strings. Submitting a turn and abandoning a match use the patient call; the other
 * requests use the brief one.
 */
#include "platform/cloud/CloudServices.h"

#include "platform/cloud/CloudClient.h"
#include "platform/cloud/CloudJson.h"

namespace platform {
namespace {

// Builds the fields shared by finding, creating and joining a lobby, so a change here alters all
// three requests. An extraJson of {"a":1} becomes a nested object, while the broken text {"a":
// travels as a string of five characters.
CloudJson Describe(const LobbyEntry& entry) {
    return {{"lobbyType", entry.lobbyType},
            {"rating", entry.rating},
            {"isReady", entry.isReady},
            {"extra", ParseArgument(entry.extraJson)},
            {"teamCode", entry.teamCode},
            {"settings", ParseArgument(entry.settingsJson)},
            {"otherUserCxIds", entry.otherUserCxIds}};
}

} // namespace

// These words go over the wire: a login uses them as its operation, Attach and Detach as the
// "type" field. A value outside the enum also ends as "universal".
const char* NameOf(IdentityType type) {
    switch (type) {
    case IdentityType::Facebook: return "facebook";
    case IdentityType::Apple: return "apple";
    case IdentityType::Universal: break;
    }
    return "universal";
}

void IdentityService::Attach(IdentityType type, const std::string& id, const std::string& token,
                             CloudCallback onDone) const {
    client_.Call("identity", "attach", {{"type", NameOf(type)}, {"id", id}, {"token", token}}, std::move(onDone));
}

void IdentityService::Detach(IdentityType type, const std::string& id, CloudCallback onDone) const {
    client_.Call("identity", "detach", {{"type", NameOf(type)}, {"id", id}}, std::move(onDone));
}

void AchievementService::ReadAchievements(CloudCallback onDone) const {
    client_.Call("achievements", "read", CloudJson::object(), std::move(onDone));
}

void AchievementService::ReadXpLevels(CloudCallback onDone) const {
    client_.Call("achievements", "levels", CloudJson::object(), std::move(onDone));
}

void AchievementService::AwardAchievements(const std::vector<std::string>& ids, CloudCallback onDone) const {
    client_.Call("achievements", "award", {{"achievements", ids}}, std::move(onDone));
}

// A contentJson of null parses to a JSON null, which ParseArgument turns back into the four-letter
// string.
void MessagingService::SendMessage(const std::vector<std::string>& profileIds, const std::string& contentJson,
                                   CloudCallback onDone) const {
    client_.Call("messaging", "send", {{"toProfileIds", profileIds}, {"content", ParseArgument(contentJson)}},
                 std::move(onDone));
}

void MessagingService::MarkMessagesRead(const std::vector<std::string>& messageIds, CloudCallback onDone) const {
    client_.Call("messaging", "markRead", {{"msgIds", messageIds}}, std::move(onDone));
}

// Extends the object from Describe with the search fields. A key that Describe already uses must
// not be reused here, because the assignment would overwrite the entry's value.
void LobbyService::FindOrCreateLobby(const LobbyEntry& entry, const LobbySearch& search, CloudCallback onDone) const {
    CloudJson data = Describe(entry);
    data["maxSteps"] = search.maxSteps;
    data["algorithm"] = ParseArgument(search.algorithmJson);
    data["filter"] = ParseArgument(search.filterJson);
    client_.Call("lobby", "find", data, std::move(onDone));
}

// Shares the queue with the search, so it goes out only after an earlier find call has ended, not
// while that one is in flight.
void LobbyService::CancelFindRequest(const std::string& lobbyType, const std::string& entryId,
                                     CloudCallback onDone) const {
    client_.Call("lobby", "cancelFind", {{"lobbyType", lobbyType}, {"entryId", entryId}}, std::move(onDone));
}

void LobbyService::CreateLobby(const LobbyEntry& entry, CloudCallback onDone) const {
    client_.Call("lobby", "create", Describe(entry), std::move(onDone));
}

void LobbyService::JoinLobby(const std::string& lobbyId, const LobbyEntry& entry, CloudCallback onDone) const {
    CloudJson data = Describe(entry);
    data["lobbyId"] = lobbyId;
    client_.Call("lobby", "join", data, std::move(onDone));
}

// An empty extraJson is sent as {}, not left out, so the request has the same three fields each
// time.
void LobbyService::UpdateReady(const std::string& lobbyId, bool isReady, const std::string& extraJson,
                               CloudCallback onDone) const {
    client_.Call("lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", isReady}, {"extra", ParseArgument(extraJson)}},
                 std::move(onDone));
}

void LobbyService::LeaveLobby(const std::string& lobbyId, CloudCallback onDone) const {
    client_.Call("lobby", "leave", {{"lobbyId", lobbyId}}, std::move(onDone));
}

void MatchService::CreateMatchWithInitialTurn(const std::string& opponentsJson, const std::string& stateJson,
                                              const std::string& nextPlayer, CloudCallback onDone) const {
    client_.Call(
        "match", "create",
        {{"opponents", ParseArgument(opponentsJson)}, {"state", ParseArgument(stateJson)}, {"nextPlayer", nextPlayer}},
        std::move(onDone));
}

// A repeat carries the same call number and text, so the turn can be recognised as one already
// sent. Successive refusals are followed by pauses of 0.25, 0.5, 1, 2 and then 4 seconds, and no
// attempt starts once 90 seconds have passed since the first. Calls made later wait behind it.
void MatchService::SubmitTurn(const MatchTurn& turn, CloudCallback onDone) const {
    client_.CallUntilAnswered("match", "submitTurn",
                              {{"ownerId", turn.ownerId},
                               {"matchId", turn.matchId},
                               {"version", turn.version},
                               {"state", ParseArgument(turn.stateJson)},
                               {"nextPlayer", turn.nextPlayer}},
                              std::move(onDone));
}

void MatchService::ReadTurns(const std::string& matchId, std::int64_t after, CloudCallback onDone) const {
    client_.Call("match", "turns", {{"matchId", matchId}, {"after", after}}, std::move(onDone));
}

// A brief call: if each attempt is refused at once, it goes out at about 0, 0.25 and 0.5 seconds
// and fails at about 0.75.
void MatchService::CompleteMatch(const std::string& ownerId, const std::string& matchId, CloudCallback onDone) const {
    client_.Call("match", "complete", {{"ownerId", ownerId}, {"matchId", matchId}}, std::move(onDone));
}

// Patient, unlike CompleteMatch, so its callback may come more than 90 seconds after the first
// attempt.
void MatchService::AbandonMatch(const std::string& ownerId, const std::string& matchId, CloudCallback onDone) const {
    client_.CallUntilAnswered("match", "abandon", {{"ownerId", ownerId}, {"matchId", matchId}}, std::move(onDone));
}

void PresenceService::RegisterListenersForProfiles(const std::vector<std::string>& profileIds, bool bidirectional,
                                                   CloudCallback onDone) const {
    client_.Call("presence", "watch", {{"profileIds", profileIds}, {"bidirectional", bidirectional}},
                 std::move(onDone));
}

void PresenceService::SetVisibility(bool visible, CloudCallback onDone) const {
    client_.Call("presence", "visibility", {{"visible", visible}}, std::move(onDone));
}

void PresenceService::StopListening(CloudCallback onDone) const {
    client_.Call("presence", "stop", CloudJson::object(), std::move(onDone));
}

void ChatService::ChannelConnect(const std::string& channelId, int maxReturn, CloudCallback onDone) const {
    client_.Call("chat", "connect", {{"channelId", channelId}, {"maxReturn", maxReturn}}, std::move(onDone));
}

void ChatService::ChannelDisconnect(const std::string& channelId, CloudCallback onDone) const {
    client_.Call("chat", "disconnect", {{"channelId", channelId}}, std::move(onDone));
}

// A bare word such as hello is not JSON and so arrives as the string "hello"; an empty text
// arrives as {}.
void ChatService::PostChatMessage(const std::string& channelId, const std::string& contentJson,
                                  CloudCallback onDone) const {
    client_.Call("chat", "post", {{"channelId", channelId}, {"content", ParseArgument(contentJson)}},
                 std::move(onDone));
}

void RelayService::Connect(const std::string& lobbyId, const std::string& passcode, CloudCallback onDone) const {
    client_.Call("relay", "connect", {{"lobbyId", lobbyId}, {"passcode", passcode}}, std::move(onDone));
}

// The text skips ParseArgument, so {} stays a two-character string and does not become an object.
void RelayService::SendToAll(const std::string& bytes, CloudCallback onDone) const {
    client_.Call("relay", "send", {{"text", bytes}}, std::move(onDone));
}

// Queued behind earlier SendToAll calls, so those have ended before this one goes out.
void RelayService::Disconnect(CloudCallback onDone) const {
    client_.Call("relay", "disconnect", CloudJson::object(), std::move(onDone));
}

} // namespace platform
