#include "backend/contract/links/PopupLinks.h"
#include "cardrules/online/OnlineRules.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/match/MatchHost.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

using namespace protocol;

namespace {

constexpr std::string_view kTurnPrefix = "MM";
constexpr const char* kFetchTurnsAgain = "FetchTurnsAgain";
constexpr float kSecondsBeforeFetchingAgain = 2;
constexpr const char* kSendTurn = "SendTurn";
/// The server's referee counts a throw of this app's computer no sooner than this after the throw before it, as
/// measured where the server counted that one, which is before this app heard of it.
constexpr double kComputersPaceSeconds = 1.5;
constexpr double kMillisecondsPerSecond = 1000;

BCGSDictionary TurnRecord(COMMANDS command, int param1, int param2, const std::string& param3,
                          const std::string& param4) {
    return {{"command", fmt::format("{}{}", kTurnPrefix, static_cast<int>(command))},
            {"param1", param1},
            {"param2", param2},
            {"param3", param3},
            {"param4", param4}};
}

nlohmann::ordered_json AsJson(const BCGSData& record) {
    return nlohmann::ordered_json::parse(record.JSON(), nullptr, false);
}

/// A throw is written and read as the server's referee reads it: one that it would not count is not played here.
std::optional<nlohmann::ordered_json> ThrowRecord(int choice, int thrower, const std::string& card,
                                                  const std::string& captures) {
    const std::optional<Card> thrown = Card::FromName(card);
    if (!thrown)
        return std::nullopt;
    return online::Write({.card = *thrown, .choice = choice, .thrower = thrower, .captures = captures});
}

} // namespace

/// Also while the computer plays for an opponent who left: the server follows its throws as well.
void MultiplayerManager::SendCommandToOther(COMMANDS command, int param1, int param2, const std::string& param3,
                                            const std::string& param4) {
    Log(fmt::format("----------> Send command to other: {}, {}, {}, {}, {}, to lobby {}", static_cast<int>(command),
                    param1, param2, param3, param4, lobbyIdCache_));
    if (command != COMMANDS::THROWS_CARD) {
        BCGSDictionary record = TurnRecord(command, param1, param2, param3, param4);
        record.Set("turnVersion", turnVersion_);
        BroadcastMatchMessage(Json(std::move(record)));
    } else if (auto record = ThrowRecord(param1, param2, param3, param4)) {
        (*record)["turnVersion"] = turnVersion_;
        BroadcastMatchMessage(record->dump(), param2 != HandleNetwork::MY_NETWORK_ID);
    }
}

void MultiplayerManager::BroadcastMatchMessage(const std::string& json, bool byComputer) {
    QueueTurn({.json = json, .byComputer = byComputer, .onAnswer = [this](const platform::CloudReply& reply) {
                   Log(reply.Ok() ? "Success Send Turn | " + reply.text : "Failed Send Turn | " + Describe(reply));
                   if (!reply.Ok())
                       ShowNetworkError();
               }});
}

/// A change of who plays a seat, which the server decides and then passes on as a turn of the match.
void MultiplayerManager::SubmitSeatChange(const online::SeatChange& change,
                                          std::function<void(const platform::CloudReply&)> onAnswer) {
    QueueTurn({.json = online::Write(change).dump(), .onAnswer = [this, onAnswer](const platform::CloudReply& reply) {
                   Log(reply.Ok() ? "Success Seat Change | " + reply.text : "Failed Seat Change | " + Describe(reply));
                   if (onAnswer)
                       onAnswer(reply);
               }});
}

/// Throws and changes of seat reach the server in the order that this table made them: else a throw of the player's
/// own that overtook the computer's before it would come out of turn.
void MultiplayerManager::QueueTurn(OutgoingTurn turn) {
    if (outboxMatchId_ != lobbyIdCache_) {
        outbox_.clear();
        CancelInvoke(kSendTurn);
        outboxMatchId_ = lobbyIdCache_;
    }
    outbox_.push_back(std::move(turn));
    if (outbox_.size() == 1)
        SendFirstTurn();
}

void MultiplayerManager::SendFirstTurn() {
    if (outbox_.empty())
        return;
    const OutgoingTurn& next = outbox_.front();
    // The computer throws no sooner than the server counts it.
    if (const double wait = computerWaitsUntil_ - engine::Time::Unscaled(); next.byComputer && wait > 0) {
        InvokeUnscaled(kSendTurn, static_cast<float>(wait), [this] { SendFirstTurn(); });
        return;
    }
    const platform::MatchTurn turn{.ownerId = playerIds_[0].profileId,
                                   .matchId = lobbyIdCache_,
                                   .version = static_cast<std::uint64_t>(turnVersion_),
                                   .stateJson = next.json,
                                   .nextPlayer = CGlobalsScopa::FOEID};
    platform::Cloud().Match().SubmitTurn(turn,
                                         Guard([this, matchId = lobbyIdCache_](const platform::CloudReply& reply) {
                                             if (matchId == lobbyIdCache_ && !outbox_.empty())
                                                 OnTurnAnswered(reply);
                                         }));
}

void MultiplayerManager::OnTurnAnswered(const platform::CloudReply& reply) {
    const bool isThrow = online::IsThrow(nlohmann::ordered_json::parse(outbox_.front().json, nullptr, false));
    // However long the server is away, the match waits for it, and so does a throw, each call after a long silence:
    // the referee takes a repeat of one that it already counted as no new throw.
    if (reply.status == platform::CloudReply::kNetworkFailure && IsInOnlineMatch() && isThrow)
        return SendFirstTurn();
    const BCGSData answer = reply.Ok() ? ObjectOf(BCGSData(reply.text), "data") : BCGSData();
    // Sooner than the server's pace, as one that it was configured with: the same throw goes again when it may.
    if (TextOf(answer, "refused") == "TOO_SOON") {
        Log("The computer's throw waits for the table's pace | " + reply.text);
        PaceTheComputerFromNow(static_cast<double>(answer.GetLong("waitMilliseconds").value_or(0)) /
                               kMillisecondsPerSecond);
        return SendFirstTurn();
    }
    if (answer.GetBoolean("counted").value_or(false))
        PaceTheComputerFromNow(kComputersPaceSeconds);
    const auto onAnswer = std::move(outbox_.front().onAnswer);
    outbox_.pop_front();
    if (onAnswer)
        onAnswer(reply);
    SendFirstTurn();
}

void MultiplayerManager::PaceTheComputerFromNow(double seconds) {
    computerWaitsUntil_ = std::max(computerWaitsUntil_, engine::Time::Unscaled() + seconds);
}

/// Both players would wait for ever, unless the computer is playing for the other.
void MultiplayerManager::ShowNetworkError() {
    MatchHost* host = MatchHost::Current();
    const bool isStuck = host && IsOnlineTableRunning() && !IsFoeReplaced();
    // The connection's own popup comes first: its reload leads to a rejoin, whereas this one gives the match up.
    const IConnectionWatch* watch = IConnectionWatch::Current();
    networkErrorWaits_ = isStuck && watch && watch->IsPopupVisible();
    if (isStuck && !networkErrorWaits_)
        host->PopupNetworkError();
}

void MultiplayerManager::SendCommand(COMMANDS command, int param1, int param2, const std::string& param3,
                                     const std::string& param4) {
    Log(fmt::format("----------> Send command: {}, {}, {}, {}, {}, to lobby {}", static_cast<int>(command), param1,
                    param2, param3, param4, lobbyIdCache_));
    BroadcastMessage({playerIds_[0].profileId, playerIds_[1].profileId},
                     Json(TurnRecord(command, param1, param2, param3, param4)));
}

void MultiplayerManager::ReceiveTurn(const BCGSData& data) {
    const std::optional<std::int64_t> number = data.ContainsKey("turn") ? data.GetLong("turn") : std::nullopt;
    for (const BCGSData& turn : turns_.Take(number, data))
        OnTurnSubmitted(turn);
    if (turns_.HasGap())
        FetchMissedTurns();
}

/// After the channel was down, or when a turn has overtaken one that never came.
void MultiplayerManager::FetchMissedTurns() {
    const std::optional<std::int64_t> last = turns_.Last();
    if (!last || fetchingTurns_ || !IsInOnlineMatch())
        return;
    fetchingTurns_ = true;
    const auto onAnswer = [this, matchId = lobbyIdCache_](const platform::CloudReply& reply) {
        fetchingTurns_ = false;
        if (matchId != lobbyIdCache_ || !IsInOnlineMatch())
            return;
        if (!reply.Ok()) {
            // Otherwise a throw missed would keep both waiting, each for the other.
            Log("Failed Read Turns | " + Describe(reply));
            InvokeUnscaled(kFetchTurnsAgain, kSecondsBeforeFetchingAgain, [this] { FetchMissedTurns(); });
            return;
        }
        const BCGSData answer = ObjectOf(BCGSData(reply.text), "data");
        for (const BCGSData& turn : answer.GetBCGSDataList("turns").value_or(std::vector<BCGSData>()))
            if (TextOf(turn, "matchId") == matchId)
                ReceiveTurn(turn);
        if (answer.GetBoolean("more").value_or(false))
            FetchMissedTurns();
    };
    platform::Cloud().Match().ReadTurns(lobbyIdCache_, *last, Guard(onAnswer));
}

void MultiplayerManager::OnTurnSubmitted(const BCGSData& data) {
    const BCGSData turn = ObjectOf(data, "status");
    const std::string senderId = TextOf(ObjectOf(data, "from"), "id");
    if (!turn.ContainsKey("command") || (senderId != MyId() && senderId != CGlobalsScopa::FOEID))
        return;
    // Only a throw that counted, which is all that the server passes on, or a change of seat moves the game: nothing
    // else that an app may send sets the opponent's clock going again.
    const nlohmann::ordered_json record = AsJson(turn);
    if (const std::optional<online::SeatChange> change = online::ReadSeatChange(record)) {
        TimeFoesThrow();
        OnSeatChange(*change, senderId, data.ContainsKey("turn") ? data.GetLong("turn") : std::nullopt);
        return;
    }
    if (online::IsThrow(record)) {
        TimeFoesThrow();
        PaceTheComputerFromNow(kComputersPaceSeconds);
    }

    if (senderId != MyId()) {
        if (OnlineMatchView* view = OnlineMatchView::Current(); view && !IsFoeReplaced())
            view->CheckNetworkPopup();
        ParseMessage({.content = turn, .senderId = senderId, .isTurn = true});
    }
    if (const int seen = NumberOf(turn, "turnVersion").value_or(0); seen > 0) {
        turnVersion_ = std::int64_t{seen} + 1;
        Log(fmt::format("turni: {}, {}", turnVersion_, seen));
    }
}

void MultiplayerManager::ParseTurnRecord(const Message& message) {
    const bool isFromFoe = message.senderId == CGlobalsScopa::FOEID;
    if (!IsInOnlineMatch() || (!isFromFoe && message.senderId != MyId()))
        return;

    const BCGSData& record = message.content;
    // A throw is played only as a turn of the match, which the server follows: sent as a message or into the room, it
    // would pass this app unseen there.
    if (online::IsThrow(AsJson(record)) && isFromFoe && message.isTurn) {
        ReceiveThrow(record);
    } else if (TextOf(record, "command") == fmt::format("{}{}", kTurnPrefix, static_cast<int>(COMMANDS::CHAT)) &&
               !message.id.empty()) {
        // A line comes only as a message, which the server judges as it does the lobby's chat, and its writer is
        // whoever the server seated, whatever name the record carries.
        const std::string text = TextOf(record, "param3");
        Log(fmt::format("{} dice {}", message.senderName, text));
        const std::string writer = isFromFoe ? CGlobalsScopa::FOEDISPLAYNAME : GlobalsManager::Settings().DisplayName;
        AddChatMessage(isFromFoe ? ChatOwner::FOE : ChatOwner::USER, writer, text);
    }
}

void MultiplayerManager::ReceiveThrow(const BCGSData& record) {
    // The server passes on only the throws that it counted: the opponent's, until the computer has their seat, after
    // which they must take it back by rejoining.
    if (foeSeat_ == FoeSeat::Computer)
        return;
    const std::optional<online::Throw> thrown = online::ReadThrow(AsJson(record));
    if (!thrown) {
        ShowNetworkError();
        return;
    }
    Log(fmt::format("{} tira la carta {}", CGlobalsScopa::FOENAME, thrown->card.Name()));
    HandleNetwork::PushCommand(COMMANDS::REMOTE_THROWS_CARD, thrown->choice, thrown->thrower, thrown->card.Name(),
                               thrown->captures);
}

void MultiplayerManager::ThrowCardPing() {
    Log("Timeout Tiro carta.");
    SendTableState(MSG_FOE_PING);
}

void MultiplayerManager::ThrowCardPong() {
    Log("Utente ancora disponibile.");
    SendTableState(MSG_FOE_PONG);
}

void MultiplayerManager::SendTableState(const char* command) {
    if (const IGameManager* game = GameManager::getInstance())
        SendMessage(CGlobalsScopa::FOEID, Json({{"command", command},
                                                {"profileId", MyId()},
                                                {"playerhand", GameManager::PLAYER_HAND},
                                                {"numHand", game->NumHand()}}));
}

void MultiplayerManager::FoeStatusTimeout() {
    Log("L'avversario non risponde più, esci.");
    StopAllPingPongTimeout();
    ShowFoeDisconnected();
}
