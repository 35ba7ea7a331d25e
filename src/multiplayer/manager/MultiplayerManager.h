#pragma once

#include "cardrules/online/OnlineRules.h"
#include "cardtable/online/OnlineLink.h"
#include "engine/scene/Component.h"
#include "foundation/records/OpponentData.h"
#include "multiplayer/chat/DataChatRow.h"
#include "multiplayer/manager/MemberProfile.h"
#include "multiplayer/manager/OnlineViews.h"
#include "multiplayer/manager/TurnSequence.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace engine {
class Popup;
}
namespace platform {
struct CloudReply;
}
class BCGSTypedResponse;

/// Runs online play. Two players meet in a lobby, and both devices then run the same match from one deck, so that only
/// throws and a few control messages travel. Each heading below has a source file of its own.
class MultiplayerManager : public engine::Component, public OnlineLink {
public:
    static constexpr const char* MSG_JOIN_REQUEST = "JOIN_REQUEST";
    static constexpr const char* MSG_JOIN_ACCEPTED = "JOIN_ACCEPTED";
    static constexpr const char* MSG_JOIN_DECLINED = "JOIN_DECLINED";
    static constexpr const char* MSG_FRIEND_JOIN_REQUEST = "FRIEND_JOIN_REQUEST";
    static constexpr const char* MSG_FRIEND_JOIN_ACCEPTED = "FRIEND_JOIN_ACCEPTED";
    static constexpr const char* MSG_FRIEND_JOIN_DECLINED = "FRIEND_JOIN_DECLINED";
    static constexpr const char* MSG_GAME_START = "GAME_START";
    static constexpr const char* MSG_REJOIN = "REJOIN";
    static constexpr const char* MSG_GET_TABLE_DATA = "GET_TABLE_DATA";
    static constexpr const char* MSG_SET_TABLE_DATA = "SET_TABLE_DATA";
    static constexpr const char* MSG_PLAYER_READY = "PLAYER_READY";
    static constexpr const char* MSG_ACCEPT_NEW_GAME = "ACCEPT_NEW_GAME";
    static constexpr const char* MSG_DECLINE_NEW_GAME = "DECLINE_NEW_GAME";
    static constexpr const char* MSG_LEAVE_GAME = "LEAVE_GAME";
    static constexpr const char* MSG_GAME_IN_PROGRESS = "GAME_IN_PROGRESS";
    static constexpr const char* MSG_GAME_STILL_IN_PROGRESS = "GAME_STILL_IN_PROGRESS";
    static constexpr const char* MSG_FOE_PING = "FOE_PING";
    static constexpr const char* MSG_FOE_PONG = "FOE_PONG";
    static constexpr const char* MSG_ACCEPTED_FRIENDSHIP = "ACCEPTED_FRIENDSHIP";
    static constexpr const char* MSG_REQUEST_FRIENDSHIP = "REQUEST_FRIENDSHIP";

    /// Answers to a rematch.
    static constexpr int PLAYER_WAIT = 0;
    static constexpr int PLAYER_ACCEPT = 1;
    static constexpr int PLAYER_DECLINE = -1;
    /// How a match ended.
    static constexpr int GAMEOVER_COMPLETE = 1;
    static constexpr int GAMEOVER_ABANDONED = 2;
    static constexpr int GAMEOVER_NETWORKERROR = 3;
    static constexpr int GAMEOVER_DECLINEDGAME = 4;

    static constexpr float TIMEOUT_JOINREQUEST = 5;
    static constexpr float TIMEOUT_THROWCARD = 5;
    static constexpr float TIMEOUT_FOESTATUS = 6;
    static constexpr int CHAT_MAX_RETURN = 100;
    static constexpr const char* PREFS_LOBBY = "lobbyId";
    static constexpr const char* PREFS_LOBBY_DATA = "lobbyData";
    static constexpr const char* PREFS_ROOM = "roomConn";

    /// The game's `TableGame::acceptSnapshot`.
    using SnapshotReader = std::function<bool(const std::string& snapshot)>;
    /// Both are empty when the table could not be opened.
    using LobbyCreated = std::function<void(const std::string& lobbyId, const std::string& opponentId)>;

    static inline engine::Weak<MultiplayerManager> Instance;
    static inline bool multiplayerInitialized = false;

    bool AutobotEnabled = true;            ///< The computer replaces an opponent who has gone.
    bool friendInvitationReceived = false; ///< A friendship request has arrived; the lobby view clears this.

    explicit MultiplayerManager(SnapshotReader acceptSnapshot);

    /// Fills those of `BraincloudManager`'s handler slots that are empty. It may be called again.
    void Init();

    // Lobby

    /// A random search; with a friend's connection id, a lobby for the two.
    void FindPlayers(const std::string& foeConnectionId = "");
    static void DisableMatchMaking();
    static void SetEnabledMatchmaking(bool enabled);
    static bool GetEnabledMatchmaking();
    /// Opens a table in the player's own name.
    void CreateTable(bool chat, const std::string& opponentId, LobbyCreated onCreated);
    void LeaveLobby();
    void UpdateLobbyReady(const std::string& lobbyId);
    void StartRoom(const std::string& lobbyId) { UpdateLobbyReady(lobbyId); }
    void RefreshTables(bool favouritesOnly);
    void ToggleUserToLobby(const std::string& profileId, const std::string& action);
    void OnLobbyCallback(const std::string& json);

    // Challenge

    void SendJoinRequestToFriend(const std::string& profileId, const std::string& friendId);
    /// Each sends the answer to a friend's challenge.
    void AcceptFriendChallenge(const std::string& challengerId);
    void DeclineFriendChallenge(const std::string& challengerId);
    /// Forgets the pending challenge, sent or received. One that nobody accepts in time is forgotten by itself.
    void CleanFoeChache();
    /// The player's record, as the lobby and a challenge carry it.
    static MemberProfile GetMyExtraData();
    static bool IsBlocked(const std::string& profileId);
    static bool IsFriend(const std::string& profileId);

    // DirectJoin: an older handshake, whose messages the receiver only logs.

    void JoinLobby(const std::string& lobbyId, bool chat);
    void AutoCreateTable(const std::string& opponentId);
    void OnLobbyCreated(const std::string& lobbyId, const std::string& opponentId);
    void AutoAcceptJoin(const std::string& profileId, const std::string& lobbyId);
    void AutoSendJoinRequest(const std::string& profileId, const std::string& opponentId);
    void AutoDeclineJoin(const std::string& profileId);
    void AutoCreateMatch(const std::string& opponentId);
    void AutoAcceptMatch(const std::string& senderId, const BCGSData& request);
    void EnableJoinRequestTimeout(bool enable);
    void JoinRequestTimeout();
    void StopAllPingPongTimeout() override { EnableJoinRequestTimeout(false); }

    // Start

    bool IsFriendlyMatch() const override { return friendlyMatch_; }
    std::string MatchId() const override { return lobbyIdCache_; }
    void OnAsyncCallback(const std::string& json);
    void OnRelaySystemCallback(const std::string& json);

    // Messages

    static void SendMessage(const std::string& profileId, const std::string& json);
    static void BroadcastMessage(const std::vector<std::string>& profileIds, const std::string& json);
    static void BroadcastRoomMessage(const std::string& json);
    static void SendAcceptedFriendship(const std::string& profileId, const std::string& friendId);
    void OnMessageCallback(const std::string& json);
    void OnRelayCallback(const std::string& json);

    // Turns

    void SendCommandToOther(COMMANDS command, int param1, int param2, const std::string& param3,
                            const std::string& param4) override;
    /// Goes to both players, outside the order of turns.
    void SendCommand(COMMANDS command, int param1, int param2, const std::string& param3, const std::string& param4);
    void ThrowCardPing();
    void ThrowCardPong();
    void FoeStatusTimeout();

    // Presence

    static void EnableCheckPresence(const std::vector<OpponentData>& opponents);
    static void SetPresenceVisibility(bool visible);
    static void StopCheckPresence();
    void OnEventCallback(const std::string& json);
    /// The computer takes the opponent's seat, at once or when the table is next in view.
    void FoeLeaveGame(bool declined);
    /// The opponent has gone from this match and has not come back.
    bool IsFoeReplaced() const { return foeSeat_ != FoeSeat::Present; }
    bool IsOwnSeatPlayedByComputer() const override { return seatHeldByFoe_; }
    /// From the moment the server gives the seat, in the order of the turns, or the computer sits, until the opponent
    /// takes it back.
    bool IsFoesSeatPlayedByComputer() const override { return foeSeatGiven_ || foeSeat_ == FoeSeat::Computer; }

    // End

    bool IsWaitingForFoe() const override { return waitForFoe_; }
    void StopWaitingForFoe() override { waitForFoe_ = false; }
    void EnableWaitForFoe() override;
    void SetPlayerReady(const std::string& profileId) override;
    void SendPlayerReady(const std::string& profileId) override;
    void GenerateAndSendNewSeed(bool send) override;
    /// The deal of that seed, in the compact form.
    static std::string BuildMultiplayerDeck(int seed);
    void AcceptNewGame(const std::string& opponentId);
    void DeclineNewGame(const std::string& opponentId);
    void LeaveGame(const std::string& profileId, int gameOverCode);
    void CloseGameConnection(int gameOverCode);
    static void IncAbandonedMatchCount();
    static void ResetAbandonedMatchCount();
    static int GetAbandonedMatchCount();

    // Rejoin

    /// Takes up the offer to rejoin. It ends in the match view or, after a popup, on the home page.
    void RequestRejoin(const std::string& lobbyId);
    static void SaveLobbyLocal(const std::string& matchId, const std::string& opponentId);
    static std::string GetLobbyLocal();
    static void CleanLobbyLocal();
    static void SaveLobbyData(const std::string& json);
    static std::string GetLobbyData();
    static void SaveRoomConnection(const std::string& json);
    static std::string GetRoomConnection();

    // Chat

    static void AddChatMessage(ChatOwner owner, const std::string& name, const std::string& message);
    /// Enters or leaves the lobby chat.
    void ChatConnection(bool enter);
    static void SendChatMessage(const std::string& text);
    void OnChatCallback(const std::string& json) { ParseChatMessage(json); }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Stage { Idle, Starting, Rejoining, Playing };
    enum class FoeSeat {
        Present,
        Vacant,    ///< The opponent has gone, and the computer has not yet had a table to sit at.
        Taking,    ///< The server has been asked for the seat; the opponent's throws count until it gives it.
        Returning, ///< The opponent, whose channel is open, has asked for the match, and waits for this table.
        Computer,
    };

    /// A received message and its sender, as the server stamped them.
    struct Message {
        BCGSData content;
        std::string senderId;
        std::string senderName = {};
        std::string id = {};
        bool isTurn = false; ///< Relayed as a turn of the match, as the server's referee sees it.
    };

    struct Challenge {
        std::string friendId;
        bool isMine = false;
        /// Once accepted: the guest's record, which the lobby service does not know.
        std::optional<MemberProfile> foeCache = {};
    };

    bool IsInOnlineMatch() const;
    bool IsOnlineTableRunning() const;
    /// The server has paid a game of this player's by itself, since no claim of it came in time.
    static void OnGamePaidByServer(const BCGSData& paid);

    // Lobby
    static void CancelSearch(const std::string& entryId);
    /// The server holds a search only as long as the channel on which it was made: it is made again on a new one.
    void SearchAgainOnNewConnection();
    void OnSearchAnswered(int search, const platform::CloudReply& reply);
    void OnMemberJoined(const BCGSData& data);
    void OnMemberLeft(const BCGSData& data);
    void OnDisbanded(const BCGSData& data);

    // Challenge
    static MemberProfile MyProfile();
    bool IsBusy() const;
    bool AwaitsAnswerFrom(const std::string& profileId) const;
    void BeginChallenge(Challenge challenge);
    void OnChallengeReceived(const Message& message);
    void OnChallengeAccepted(const Message& message);
    void OnChallengeDeclined(const Message& message);
    bool SeatChallengeGuest();

    // Start
    void StartMatch();
    void CreateMatch();
    void ConnectToRoom(const BCGSData& room);
    void StartGame();
    void SeatPlayers();
    void DealFromTheServersSeed() const;
    void OpenMatchView();
    bool IsOwner() const;

    // Messages
    void ParseMessage(const Message& message);
    bool ParseLobbyMessage(const std::string& command, const Message& message);
    void ParseMatchMessage(const std::string& command, const BCGSData& content);
    void ParseStoredMatchMessage(const std::string& command, const BCGSData& content);
    void OnFriendshipMessage(const std::string& command, const Message& message);

    // Turns
    /// A turn of the match on its way to the server. They leave one at a time, in the order made.
    struct OutgoingTurn {
        std::string json;
        /// A throw of this app's computer for the opponent, which waits for the table's pace.
        bool byComputer = false;
        std::function<void(const platform::CloudReply&)> onAnswer;
    };
    void BroadcastMatchMessage(const std::string& json, bool byComputer = false);
    void SubmitSeatChange(const online::SeatChange& change, std::function<void(const platform::CloudReply&)> onAnswer);
    void QueueTurn(OutgoingTurn turn);
    void SendFirstTurn();
    void OnTurnAnswered(const platform::CloudReply& reply);
    /// The server counted a throw just now: the computer's next waits for the table's pace after it.
    void PaceTheComputerFromNow(double seconds);
    /// Puts a turn of the match in the server's order, and fetches those missed when one is missing.
    void ReceiveTurn(const BCGSData& data);
    void FetchMissedTurns();
    void OnTurnSubmitted(const BCGSData& data);
    void ParseTurnRecord(const Message& message);
    void ReceiveThrow(const BCGSData& record);
    void ShowNetworkError();
    static void SendTableState(const char* command);

    // Presence
    void WatchFoe() const;
    void ShowFoeDisconnected() const;
    void SeatComputer();
    void SitComputerOnceTaken();
    void SitComputer();
    void SeatComputerAgain();
    /// `number` is the turn's in the match.
    void OnSeatChange(const online::SeatChange& change, const std::string& senderId,
                      std::optional<std::int64_t> number);
    void SeatFoe();
    /// Tells the match view and the table who plays each seat now.
    void ShowWhoPlaysTheSeats() const;
    /// Starts the opponent's clock again: every turn of the match, and each time they are seated, sets it going.
    void TimeFoesThrow();
    void OnFoeIdle();
    /// The opponent's computer plays this seat, though the channel was open: the player was away from the table.
    void OfferSeatBack();
    void TellSeatKeptUntilGameEnds();
    void WatchOwnConnection();
    void OnFoePresence(bool online);

    // End
    void OnFoeReady(const BCGSData& content);
    void SetPlayerAccepted(const std::string& profileId, int answer);
    int HavePlayerAccepted() const;
    void CompleteCurrentMatch(int gameOverCode);

    // Rejoin
    void RememberMatch() const;
    void OfferRejoin(const std::string& matchId) const;
    void RejoinLobby();
    void GetTableStatus() const;
    void SetTableData(const BCGSData& content);
    void TakeUpFoesTable(const BCGSData& content);
    void TakeSeatBack(const BCGSData& content, bool replacesTable);
    bool TakeUpTable(const std::string& snapshot, std::optional<std::int64_t> tableTurn, std::int64_t turnVersion,
                     bool replacesTable);
    /// Asks the opponent for their table, where the server has the game, once this seat was held for this player.
    void AskForTableBack();
    void OnTableUnanswered();
    void ClaimEndedMatch();
    void TellMatchEndedMeanwhile(const BCGSTypedResponse& reply);
    void TellFoeLeft() const;
    void EndRejoinWait();
    void GiveUpRejoin();
    void OnFoeAsksForMatch();
    void OnFoeAsksForTable();
    void RetellLeaving(const Message& message) const;
    /// Answers an opponent who asked for the match while this device was between two hands.
    void AnswerAfterDeal();
    void SendTableData();

    // Chat
    void ParseChatMessage(const std::string& json);
    void ShowLobbyChatMessage(const BCGSData& record);

    static inline std::string lobbyEntryId_; ///< The ticket of the running search, once the server has given one.
    /// The channel's connection on which the running random search was made; nothing while there is none.
    static inline std::optional<std::string> searchConnection_;

    SnapshotReader acceptSnapshot_;
    Stage stage_ = Stage::Idle;

    std::string lobbyId_;
    std::string fullLobbyId_; ///< The lobby that has both its members and has not begun to start.
    int searchesBegun_ = 0;
    bool awaitingTicket_ = false;
    std::optional<Challenge> challenge_;
    std::string lastChallengedId_; ///< Told when their acceptance comes too late.
    std::vector<BCGSData> membersCache_;

    std::string lobbyIdCache_;               ///< The id of the lobby that is starting, and then of its match.
    std::array<MemberProfile, 2> playerIds_; ///< The owner, then the guest.
    std::int64_t turnVersion_ = 1;
    TurnSequence turns_;
    std::deque<OutgoingTurn> outbox_;
    std::string outboxMatchId_;
    double computerWaitsUntil_ = 0; ///< In unscaled seconds.
    bool fetchingTurns_ = false;
    bool networkErrorWaits_ = false;
    bool friendlyMatch_ = false;
    FoeSeat foeSeat_ = FoeSeat::Present;
    std::optional<std::int64_t> seatTakenAtTurn_; ///< The turn at which the server gave the computer the seat.
    std::string connectionId_;                    ///< The connection on which the opponent knows this player to be.
    bool askedForTable_ = false; ///< Since the channel came back, in case the opponent's computer took this seat.
    bool seatHeldByFoe_ = false; ///< The server gave this seat to the opponent's computer, until the table is taken up.
    bool foeSeatGiven_ =
        false; ///< The server gave the opponent's seat to this app's computer, until they take it back.
    bool takingSeatBack_ = false; ///< The server is asked for the seat and its table, which the answer brings.
    bool claimingEnded_ = false;  ///< The server is asked whether the match ended while the computer held this seat.
    /// The server keeps the opponent's seat with this app's computer until the game in play ends: it is not handed back
    /// to them before then.
    bool foeSeatKept_ = false;
    /// The match that this player left, and its opponent, who may not have heard it while their channel was down.
    std::string leftMatchId_;
    std::string leftFoeId_;

    int dealSeed_ = 0; ///< Of the hand on the table; the next one's may arrive before it ends.
    bool waitForFoe_ = false;
    bool foeAwaitsDeal_ = false;   ///< The opponent asked for the match between two hands.
    bool foeAsksForMatch_ = false; ///< Since the opponent asked for the match, until they are seated again.
    std::set<std::string> playersReady_;
    std::optional<int> foeReadySeed_; ///< The deal for which the opponent last reported ready.
    std::map<std::string, int> newGameAccepted_;

    bool awaitingRoom_ = false;
    engine::Weak<engine::Popup> rejoinWaiter_;
    /// Tells the player that the computer plays for them until the game ends.
    engine::Weak<engine::Popup> seatKeptNotice_;
    engine::Task snapshotRequest_; ///< Runs while the opponent waits for a snapshot.

    std::deque<std::string> chatMessagesShown_;
};
