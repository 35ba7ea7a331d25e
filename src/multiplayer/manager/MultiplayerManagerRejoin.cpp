#include "backend/braincloud/data/BraincloudDataManipulator.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/StoredLobby.h"
#include "backend/contract/events/SocialEvents.h"
#include "backend/requests/BCGSTypedResponse.h"
#include "cardrules/online/CompactCards.h"
#include "cardrules/online/OnlineRules.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "engine/views/Flow.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/CGlobals.h"
#include "foundation/text/Lang.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "ui/popups/StandardPopups.h"
#include "ui/timers/PopupTimer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace protocol;

namespace {

constexpr const char* kFriendlyPreference = "lobbyFriendly";
constexpr const char* kRejoinTimeout = "RejoinTimeout";
constexpr float kRejoinSeconds = Constants::TIMEOUT_MULTIPLAYER_POPUP;
constexpr const char* kTableAnswer = "TableAnswer";
/// An opponent who still plays the match answers for the table within this long; one whose match has ended has no
/// table left to send, and the server then says whether it ended.
constexpr float kTableAnswerSeconds = 10;
constexpr const char* kSeatBackAgain = "SeatBackAgain";
constexpr float kSecondsBeforeSeatBackAgain = 2;

/// The two members of the stored lobby; none unless they are this player and the stored opponent.
std::vector<BCGSData> StoredMembers(const StoredLobby& stored) {
    const BCGSData lobby(MultiplayerManager::GetLobbyData());
    std::vector<BCGSData> members = lobby.GetBCGSDataList("members").value_or(std::vector<BCGSData>());
    const auto holds = [&members](const std::string& profileId) {
        return std::any_of(members.begin(), members.end(),
                           [&](const BCGSData& member) { return TextOf(member, "profileId") == profileId; });
    };
    if (members.size() != 2 || !holds(MyId()) || !holds(stored.opponentId))
        members.clear();
    return members;
}

/// The hand of the player who receives the snapshot, which both games write under one name.
std::optional<Cards> HandOf(const std::string& snapshot) {
    const nlohmann::ordered_json fields = nlohmann::ordered_json::parse(snapshot, nullptr, false);
    const auto hand = fields.is_object() ? fields.find("cP") : fields.end();
    return hand != fields.end() && hand->is_string() ? SetupCardsByName(hand->get<std::string>()) : std::nullopt;
}

bool IsPlayedOut(const IGameManager& game) {
    const std::optional<TableDescription> table = game.DescribeTable();
    return table && table->deck.empty() && table->hand.empty() && table->foeHand.empty();
}

/// How the game went, from the server's answer to the claim: paid now (`paidNow`, with what it gave), or saved before.
std::string EndedMeanwhileText(const BCGSData& told, bool paidNow) {
    const BCGSData outcome = told.GetBCGSData("outcome").value_or(BCGSData());
    const std::string result = TextOf(outcome, "result");
    const int points = outcome.GetInt("points").value_or(0);
    const int foePoints = outcome.GetInt("foePoints").value_or(0);
    const char* const key = result == "won"     ? "ENDED_AWAY_WON"
                            : result == "drawn" ? "ENDED_AWAY_DRAWN"
                            : result == "lost"  ? "ENDED_AWAY_LOST"
                                                : nullptr;
    if (!key)
        return Lang::_L("ENDED_AWAY_SAVED");
    std::vector<std::string> sentences = {Lang::_L(key, {"[%points]", points, "[%foePoints]", foePoints})};
    if (!paidNow) {
        sentences.push_back(Lang::_L("ENDED_AWAY_ON_ACCOUNT"));
    } else {
        const int coins = told.GetInt("currency1").value_or(0);
        const int experience = told.GetInt("experience").value_or(0);
        if (told.ContainsKey("stakeBack"))
            sentences.push_back(Lang::_L("ENDED_AWAY_STAKE_BACK"));
        sentences.push_back(coins > 0 ? Lang::_L("ENDED_AWAY_PRIZE", {"[%coins]", coins, "[%xp]", experience})
                                      : Lang::_L("ENDED_AWAY_XP", {"[%xp]", experience}));
    }
    return engine::Text::Join(sentences, " ");
}

void SendGameStillInProgress(const std::string& profileId, const std::string& matchId) {
    MultiplayerManager::SendMessage(profileId, Json({{"command", MultiplayerManager::MSG_GAME_STILL_IN_PROGRESS},
                                                     {"profileId", MyId()},
                                                     {"lobbyId", matchId}}));
}

} // namespace

void MultiplayerManager::SaveLobbyLocal(const std::string& matchId, const std::string& opponentId) {
    StoredLobby{matchId, opponentId}.Save();
}

std::string MultiplayerManager::GetLobbyLocal() {
    return engine::Preferences::GetString(PREFS_LOBBY);
}

void MultiplayerManager::CleanLobbyLocal() {
    StoredLobby::Clear();
}

void MultiplayerManager::SaveLobbyData(const std::string& json) {
    engine::Preferences::SetString(PREFS_LOBBY_DATA, json);
}

std::string MultiplayerManager::GetLobbyData() {
    return engine::Preferences::GetString(PREFS_LOBBY_DATA);
}

void MultiplayerManager::SaveRoomConnection(const std::string& json) {
    engine::SecureStorage::Set(PREFS_ROOM, json);
}

std::string MultiplayerManager::GetRoomConnection() {
    return engine::SecureStorage::Get(PREFS_ROOM).value_or("");
}

void MultiplayerManager::RememberMatch() const {
    SaveLobbyLocal(lobbyIdCache_, CGlobalsScopa::FOEID);
    engine::Preferences::SetInt(kFriendlyPreference, friendlyMatch_ ? 1 : 0);
}

// The player who comes back

void MultiplayerManager::OfferRejoin(const std::string& matchId) const {
    const std::optional<StoredLobby> stored = StoredLobby::Load();
    if (!stored || stored->lobbyId != matchId || stage_ == Stage::Rejoining)
        return;
    Log("L'avversario è li che mi aspetta!");
    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, matchId);
}

void MultiplayerManager::RequestRejoin(const std::string& lobbyId) {
    if (stage_ == Stage::Rejoining)
        return;
    stage_ = Stage::Rejoining;
    lobbyIdCache_.clear();
    InvokeUnscaled(kRejoinTimeout, kRejoinSeconds, [this] { GiveUpRejoin(); });

    rejoinWaiter_ = StandardPopups::Get("PopupWaiter");
    if (rejoinWaiter_) {
        rejoinWaiter_->SetTexts({Lang::_L("REJOIN_TITLE"), Lang::_L("REJOIN_WAIT")});
        if (PopupTimer* timer = PopupTimer::Of(*rejoinWaiter_))
            timer->SetTimer(kRejoinSeconds).SetVisible(true);
        rejoinWaiter_->Show();
    }
    SendMessage(MyId(), Json({{"command", MSG_REJOIN}, {"profileId", MyId()}, {"lobbyId", lobbyId}}));
}

void MultiplayerManager::RejoinLobby() {
    if (stage_ != Stage::Rejoining || !lobbyIdCache_.empty())
        return;
    const std::optional<StoredLobby> stored = StoredLobby::Load();
    membersCache_ = stored ? StoredMembers(*stored) : std::vector<BCGSData>();
    if (!stored || membersCache_.empty()) {
        Log("Unable to restore previouse game, no lobby data found.");
        GiveUpRejoin();
        return;
    }

    lobbyIdCache_ = stored->lobbyId;
    friendlyMatch_ = engine::Preferences::GetInt(kFriendlyPreference) == 1;
    SeatPlayers();

    const BCGSData room(GetRoomConnection());
    awaitingRoom_ = TextOf(room, "lobbyId") == lobbyIdCache_;
    if (awaitingRoom_)
        ConnectToRoom(room);
    else
        GetTableStatus();
    // An opponent whose app never sends its table would keep this seat for its computer: the seat is taken back with
    // the server's table all the same.
    InvokeUnscaled(kTableAnswer, kTableAnswerSeconds, [this] {
        if (stage_ == Stage::Rejoining && !lobbyIdCache_.empty())
            TakeSeatBack(BCGSData(), false);
    });
}

void MultiplayerManager::GetTableStatus() const {
    const std::string& foeId = CGlobalsScopa::FOEID;
    SendMessage(foeId, Json({{"command", MSG_GET_TABLE_DATA}, {"profileId", foeId}, {"lobbyId", lobbyIdCache_}}));
}

void MultiplayerManager::SetTableData(const BCGSData& content) {
    if (stage_ != Stage::Rejoining || lobbyIdCache_.empty())
        return;
    TakeSeatBack(content, false);
}

/// The opponent's computer held this seat while the channel was away, so this table is behind the server's: the game
/// is taken up again, as a rejoin takes it, without leaving the match.
void MultiplayerManager::TakeUpFoesTable(const BCGSData& content) {
    Log("The computer held the seat meanwhile: taking the game up again");
    TakeSeatBack(content, true);
}

/// The seat is taken back before any throw of this app's: the server counts no other's throws for it from then on,
/// whether or not the other's app has given it back. The server's answer holds its own table, which is the one taken
/// up: the opponent's app may have sent another, or none at all (`content` is then empty). Only a match that the server
/// does not follow is taken up from the opponent's table; without one, an outage goes on with the claim, which tells
/// whether the match has ended, and a rejoin waits for the opponent's table until it gives up.
void MultiplayerManager::TakeSeatBack(const BCGSData& content, bool replacesTable) {
    if (std::exchange(takingSeatBack_, true))
        return;
    CancelInvoke(kTableAnswer);
    const std::string foesTable = TextOf(content, "gameData");
    const bool withoutFoesTable = foesTable.empty();
    if (withoutFoesTable)
        Log("The opponent has sent no table: taking the seat back with the server's");
    else
        Log("SetTableData " + foesTable);
    const std::int64_t turnVersion =
        std::max<std::int64_t>(1, NumberOf(content, "turnVersion").value_or(replacesTable ? turnVersion_ : 1));
    const online::Seat mine = IsOwner() ? online::Seat::Owner : online::Seat::Guest;
    const auto stillAtIt = [this, replacesTable, matchId = lobbyIdCache_] {
        return matchId == lobbyIdCache_ && (replacesTable ? IsInOnlineMatch() : stage_ == Stage::Rejoining);
    };
    const auto onAnswer = [this, content, replacesTable, foesTable, withoutFoesTable, turnVersion, mine,
                           stillAtIt](const platform::CloudReply& reply) {
        if (!takingSeatBack_ || !stillAtIt())
            return;
        takingSeatBack_ = false;
        if (reply.status == platform::CloudReply::kNetworkFailure) {
            // The rejoin waits for the server as long as it waits for the opponent; a table that was up stays.
            InvokeUnscaled(kSeatBackAgain, kSecondsBeforeSeatBackAgain, [this, content, replacesTable, stillAtIt] {
                if (stillAtIt())
                    TakeSeatBack(content, replacesTable);
            });
            return;
        }
        const BCGSData answer = ObjectOf(BCGSData(reply.text), "data");
        // The computer keeps the seat until the game ends, whatever table the opponent's app sent; the player was told
        // so when it was taken.
        if (replacesTable && answer.GetBoolean("untilGameEnds").value_or(false)) {
            if (withoutFoesTable)
                AskForTableBack();
            else
                TellSeatKeptUntilGameEnds();
            return;
        }
        // Without the opponent's table, the server's is taken up only with the seat: a seat that stays the computer's
        // is one of a game that has ended, or that the server follows no further.
        const bool seatIsMine = !answer.GetBoolean("computerSeat").value_or(true);
        if (answer.ContainsKey("table") && (seatIsMine || !withoutFoesTable)) {
            const std::string servers = TextOf(answer, "table");
            if (servers != foesTable)
                Log("The opponent's table is not the server's: taking up the server's | " + servers);
            // A hand that the server did not find its own left the seat to nobody: the server's table settles it.
            if (answer.GetBoolean("tableDiffers").value_or(false))
                SubmitSeatChange({.seat = mine, .hand = HandOf(servers)}, nullptr);
            if (TakeUpTable(servers, answer.GetLong("tableTurn").value_or(0), turnVersion, replacesTable)) {
                // A table that the opponent's app sends later is not taken up again.
                askedForTable_ = false;
                return;
            }
        }
        if (withoutFoesTable) {
            Log("The server has no table of this match either");
            if (replacesTable && askedForTable_)
                AskForTableBack();
            return;
        }
        Log("The server has no table of this match: taking up the opponent's");
        TakeUpTable(foesTable, std::nullopt, turnVersion, replacesTable);
    };
    SubmitSeatChange({.seat = mine, .hand = HandOf(foesTable)}, onAnswer);
}

/// Opens the table from the snapshot. The turns numbered after `tableTurn` follow it; without a number, the turns that
/// arrive from now on.
bool MultiplayerManager::TakeUpTable(const std::string& snapshot, std::optional<std::int64_t> tableTurn,
                                     std::int64_t turnVersion, bool replacesTable) {
    if (!acceptSnapshot_ || !acceptSnapshot_(snapshot)) {
        Log("The table cannot be taken up: waiting for another");
        return false;
    }
    if (replacesTable) {
        stage_ = Stage::Rejoining;
        SeatPlayers();
        // The table left behind is put away, and the one taken up opened, within the frame, so that the lobby on the
        // way between them is never drawn.
        engine::Flow::Send("Homepage", "Rejoin");
    }
    EndRejoinWait();
    seatHeldByFoe_ = false;
    turnVersion_ = turnVersion;
    if (tableTurn)
        turns_.BeginAfter(*tableTurn);
    else
        turns_.BeginAtNext();
    HandleNetwork::DECK_MULTIPLAYER.clear();
    // The controller unlocks the queue once the table is rebuilt.
    HandleNetwork::LockQueue();
    OpenMatchView();
    WatchFoe();
    // A turn counted after the server's table may have reached this app before the answer did.
    if (tableTurn)
        FetchMissedTurns();
    return true;
}

void MultiplayerManager::AskForTableBack() {
    askedForTable_ = true;
    GetTableStatus();
    CancelInvoke(kTableAnswer);
    InvokeUnscaled(kTableAnswer, kTableAnswerSeconds, [this] { OnTableUnanswered(); });
}

/// The computer that held this seat may have played the match to its end meanwhile, and the opponent then has no table
/// to send. The server follows every game: the usual claim is paid by its count once the match has ended, and refused
/// while a game is still in play.
void MultiplayerManager::OnTableUnanswered() {
    if (askedForTable_ && seatHeldByFoe_ && IsInOnlineMatch())
        ClaimEndedMatch();
}

void MultiplayerManager::ClaimEndedMatch() {
    auto* backend = engine::Device::IsReachable() ? FindBackendComponent<BraincloudDataManipulator>() : nullptr;
    if (!backend || std::exchange(claimingEnded_, true)) {
        AskForTableBack();
        return;
    }
    Log("The opponent has not answered for the table: asking the server whether the match has ended");
    // What the claim says is not what pays: the server counts the games it followed.
    const MatchReport claim{.difficultyLevel = CGlobalsScopa::kOnlineLevel,
                            .friendlyMatch = friendlyMatch_ ? 1 : 0,
                            .matchId = lobbyIdCache_};
    backend->ClaimOnlineMatch(Guard([this, matchId = lobbyIdCache_](const BCGSTypedResponse& reply) {
                                  claimingEnded_ = false;
                                  if (matchId != lobbyIdCache_ || !askedForTable_ || !IsInOnlineMatch())
                                      return;
                                  if (!reply.HasErrors() || reply.Mentions("ALREADY_SAVED")) {
                                      TellMatchEndedMeanwhile(reply);
                                      return;
                                  }
                                  // Still in play: an opponent's app that never sends its table cannot keep this
                                  // seat, which is taken back with the server's table.
                                  if (reply.Mentions("MATCH_NOT_OVER") && seatHeldByFoe_) {
                                      Log("The match is not over: taking the seat back with the server's table");
                                      TakeSeatBack(BCGSData(), true);
                                      return;
                                  }
                                  // The server could not be reached: the table is asked for again.
                                  Log("The match is not over: asking for the table again | " + reply.JSONString());
                                  AskForTableBack();
                              }),
                              claim);
}

/// The match ended while the computer held this seat, and the server has paid this player by its count, now or
/// before: they are told how it went, as the server counted it, and what it gave, and go home.
void MultiplayerManager::TellMatchEndedMeanwhile(const BCGSTypedResponse& reply) {
    Log("The match ended while the computer held this seat");
    CancelInvoke(kTableAnswer);
    askedForTable_ = seatHeldByFoe_ = false;
    // What it tells replaces the notice that the computer would play the game out.
    if (const auto notice = std::exchange(seatKeptNotice_, nullptr))
        notice->Hide();
    const BCGSData told = reply.ScriptData().value_or(BCGSData());
    const std::string text = EndedMeanwhileText(told, !reply.HasErrors());

    CloseGameConnection(GAMEOVER_COMPLETE);
    CleanLobbyLocal();
    if (!reply.HasErrors())
        EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
    engine::Flow::Send("UI", "HomePage");

    engine::Popup* popup = StandardPopups::Get("PopupSingleButton");
    if (!popup)
        return;
    // The popup may still hold the action of the offer to take the seat back.
    StandardPopups::Present(*popup, {Lang::_L("ENDED_AWAY_TITLE"), text, Lang::_L("OK")}, {});
}

void MultiplayerManager::EndRejoinWait() {
    CancelInvoke(kRejoinTimeout);
    awaitingRoom_ = false;
    if (rejoinWaiter_)
        rejoinWaiter_->Hide();
}

void MultiplayerManager::GiveUpRejoin() {
    EndRejoinWait();
    takingSeatBack_ = false;
    CancelInvoke(kSeatBackAgain);
    // The opponent may have handed the seat back, and would wait for ever.
    if (!lobbyIdCache_.empty())
        LeaveGame(MyId(), GAMEOVER_NETWORKERROR);
    CleanLobbyLocal();
    stage_ = Stage::Idle;
    engine::Flow::Send("UI", "HomePage");

    if (engine::Popup* popup = StandardPopups::Get("PopupSingleButton")) {
        popup->SetTexts({Lang::_L("REJOIN_FAILED_TITLE"), Lang::_L("REJOIN_FAILED"), Lang::_L("OK")});
        popup->Show();
    }
}

// The player who stayed

void MultiplayerManager::OnFoeAsksForMatch() {
    // They ask from their home page, and may have restarted before they were missed.
    foeAsksForMatch_ = true;
    if (!IsFoeReplaced())
        FoeLeaveGame(false);
    // At a hand's summary the question waits for the next deal, if the match has one.
    foeAwaitsDeal_ = !IsOnlineTableRunning() || IsPlayedOut(*GameManager::instance);
    if (foeAwaitsDeal_)
        return;
    Log("Sono in attesa dell'avversario.");
    SendGameStillInProgress(CGlobalsScopa::FOEID, lobbyIdCache_);
}

void MultiplayerManager::AnswerAfterDeal() {
    if (std::exchange(foeAwaitsDeal_, false) && IsFoeReplaced())
        SendGameStillInProgress(CGlobalsScopa::FOEID, lobbyIdCache_);
}

void MultiplayerManager::OnFoeAsksForTable() {
    // The snapshot shows both hands and the deck: it is not for an opponent who is sitting at the table, nor for one
    // whose seat the computer keeps until the game ends.
    if (!IsFoeReplaced() || foeSeatKept_)
        return;
    snapshotRequest_.Stop();
    snapshotRequest_ = InvokeUnscaled("SnapshotRequest", kRejoinSeconds, [] { Log("No snapshot could be taken."); });
}

/// Tried in every frame, until one falls between two throws.
void MultiplayerManager::SendTableData() {
    IGameManager& game = *GameManager::instance;
    const std::string snapshot = game.CollectGameData();
    if (snapshot.empty())
        return;

    snapshotRequest_.Stop();
    // First, since calls go in order: no throw of the computer's counts for the opponent's seat after the table that
    // they take up.
    SubmitSeatChange({.seat = IsOwner() ? online::Seat::Guest : online::Seat::Owner}, nullptr);
    SendMessage(CGlobalsScopa::FOEID,
                Json({{"command", MSG_SET_TABLE_DATA}, {"gameData", snapshot}, {"turnVersion", turnVersion_}}));
    game.HandSeatBack();
    SeatFoe();
    WatchFoe();
}
