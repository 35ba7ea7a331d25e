#pragma once

#include "platform/cloud/CloudReply.h"

#include <cstdint>
#include <vector>

// Thin, typed doors to the backend's services; `CloudClient` hands them out. A parameter whose name ends in "Json" is
// JSON text, and an empty one stands for {}. docs/server.md gives every answer and event.
namespace platform {

class CloudClient;

enum class IdentityType { Universal, Facebook, Apple };

/// "universal", "facebook" or "apple".
const char* NameOf(IdentityType type);

class IdentityService {
public:
    explicit IdentityService(CloudClient& client) : client_(client) {}

    /// Adds the identity to the logged-in account. The answer's data holds "userId", as a login's does.
    void Attach(IdentityType type, const std::string& id, const std::string& token, CloudCallback onDone) const;
    void Detach(IdentityType type, const std::string& id, CloudCallback onDone) const;

private:
    CloudClient& client_;
};

class AchievementService {
public:
    explicit AchievementService(CloudClient& client) : client_(client) {}

    /// The frames, under "data"."achievements".
    void ReadAchievements(CloudCallback onDone) const;
    /// The levels, under "data"."xp_levels".
    void ReadXpLevels(CloudCallback onDone) const;
    /// The server awards only those that the player's level has earned.
    void AwardAchievements(const std::vector<std::string>& ids, CloudCallback onDone) const;

private:
    CloudClient& client_;
};

class MessagingService {
public:
    explicit MessagingService(CloudClient& client) : client_(client) {}

    void SendMessage(const std::vector<std::string>& profileIds, const std::string& contentJson,
                     CloudCallback onDone) const;
    /// Marks messages of the inbox.
    void MarkMessagesRead(const std::vector<std::string>& messageIds, CloudCallback onDone) const;

private:
    CloudClient& client_;
};

/// How a player enters a lobby.
struct LobbyEntry {
    std::string lobbyType = "1v1";
    int rating = 1;
    bool isReady = false;
    std::string extraJson;
    std::string teamCode; ///< Empty lets the server choose.
    std::string settingsJson;
    std::vector<std::string> otherUserCxIds; ///< Connections to seat together with the player.
};

struct LobbySearch {
    int maxSteps = 2;
    std::string algorithmJson;
    std::string filterJson;
};

class LobbyService {
public:
    explicit LobbyService(CloudClient& client) : client_(client) {}

    /// A random search. The answer's data holds "entryId".
    void FindOrCreateLobby(const LobbyEntry& entry, const LobbySearch& search, CloudCallback onDone) const;
    void CancelFindRequest(const std::string& lobbyType, const std::string& entryId, CloudCallback onDone) const;
    /// An open table, or a friend lobby when the entry names a connection. The answer's data holds "lobbyId".
    void CreateLobby(const LobbyEntry& entry, CloudCallback onDone) const;
    void JoinLobby(const std::string& lobbyId, const LobbyEntry& entry, CloudCallback onDone) const;
    /// An empty extra keeps the member's own.
    void UpdateReady(const std::string& lobbyId, bool isReady, const std::string& extraJson,
                     CloudCallback onDone) const;
    void LeaveLobby(const std::string& lobbyId, CloudCallback onDone) const;

private:
    CloudClient& client_;
};

struct MatchTurn {
    std::string ownerId;
    std::string matchId;
    std::uint64_t version = 1;
    std::string stateJson;
    std::string nextPlayer;
};

class MatchService {
public:
    explicit MatchService(CloudClient& client) : client_(client) {}

    /// For the owner of a lobby that is starting. The opponents are [{"platform", "id"}]. The match takes the
    /// lobby's id, and "CREATE_MATCH" goes to both players.
    void CreateMatchWithInitialTurn(const std::string& opponentsJson, const std::string& stateJson,
                                    const std::string& nextPlayer, CloudCallback onDone) const;
    /// "SUBMIT_TURN" goes to both players, with the turn's number in the match. The turn is sent until the server
    /// answers, through a restart.
    void SubmitTurn(const MatchTurn& turn, CloudCallback onDone) const;
    /// The data of the "SUBMIT_TURN" events after the turn numbered `after`, under "turns", oldest first; "more" says
    /// that there are others after them.
    void ReadTurns(const std::string& matchId, std::int64_t after, CloudCallback onDone) const;
    void CompleteMatch(const std::string& ownerId, const std::string& matchId, CloudCallback onDone) const;
    /// Sent until the server answers, through a restart.
    void AbandonMatch(const std::string& ownerId, const std::string& matchId, CloudCallback onDone) const;

private:
    CloudClient& client_;
};

class PresenceService {
public:
    explicit PresenceService(CloudClient& client) : client_(client) {}

    /// Starts watching these players; an event with each one's current state follows at once.
    void RegisterListenersForProfiles(const std::vector<std::string>& profileIds, bool bidirectional,
                                      CloudCallback onDone) const;
    void SetVisibility(bool visible, CloudCallback onDone) const;
    void StopListening(CloudCallback onDone) const;

private:
    CloudClient& client_;
};

class ChatService {
public:
    explicit ChatService(CloudClient& client) : client_(client) {}

    /// The answer's data holds the last "messages", oldest first.
    void ChannelConnect(const std::string& channelId, int maxReturn, CloudCallback onDone) const;
    void ChannelDisconnect(const std::string& channelId, CloudCallback onDone) const;
    void PostChatMessage(const std::string& channelId, const std::string& contentJson, CloudCallback onDone) const;

private:
    CloudClient& client_;
};

/// The room of a started lobby. It runs over the real-time channel, so it needs no address of its own.
class RelayService {
public:
    explicit RelayService(CloudClient& client) : client_(client) {}

    void Connect(const std::string& lobbyId, const std::string& passcode, CloudCallback onDone) const;
    /// Reliable and ordered, to the room's other members.
    void SendToAll(const std::string& bytes, CloudCallback onDone = {}) const;
    void Disconnect(CloudCallback onDone = {}) const;

private:
    CloudClient& client_;
};

} // namespace platform
