/*
 * Takes the player from looking for an opponent to the start of the match. FindPlayers either
 * creates a lobby for one known connection or begins an open search, whose ticket OnSearchAnswered
 * stores in lobbyEntryId_ for a later cancel. The server's events enter through OnLobbyCallback: a
 * full lobby is saved and marked ready, and its STARTING event begins the match. searchesBegun_,
 * searchConnection_ and the matchmaking preference decide whether an answer still counts and
 * whether a search has to be repeated on a new connection. Opening, leaving and listing tables is
 * handled here as well.
 */
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/match/GameManager.h"
#include "engine/io/Preferences.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"
#include "platform/cloud/CloudClient.h"

using namespace protocol;
using platform::Cloud;
using platform::CloudReply;

namespace {

constexpr const char* kSearchingPreference = "MatchMakingEnabled";
constexpr int kConnectionLost = 80002;
constexpr int kFailedToStart = 40644;

platform::LobbySearch AnyOpponent() {
    return {.maxSteps = 2,
            .algorithmJson = R"({"strategy":"ranged-absolute","alignment":"center","ranges":[1,50,100]})",
            .filterJson = R"({"cheater":false})"};
}

std::string AnswerText(const CloudReply& reply, std::string_view key) {
    return TextOf(ObjectOf(BCGSData(reply.text), "data"), key);
}

// An event without a reason gives 0, which matches neither of the codes above.
int ReasonCode(const BCGSData& event) {
    return NumberOf(ObjectOf(event, "reason"), "code").value_or(0);
}

// The lobby shows favourites out of the full list, or else only the recent tables. The open tables
// view gets the full list in both cases.
void ShowTables(const LobbyListData& list, bool favouritesOnly) {
    if (LobbyView* view = LobbyView::Current()) {
        view->EmptyTableList();
        for (const LobbyData& table : favouritesOnly ? list.lobbies : list.GetRecentLobbies())
            if (!favouritesOnly || MultiplayerManager::IsFriend(table.profileId))
                view->AddTable(table);
    }
    Log(fmt::format("Available Lobbies: {}", list.lobbies.size()));
    if (OpenTablesView* view = OpenTablesView::Current())
        view->SetTables(list.lobbies);
}

} // namespace

// With a connection id, a lobby is created for that player; without one, an open search begins.
// Both send the same profile, once as the member's extra and once in the lobby's public settings.
void MultiplayerManager::FindPlayers(const std::string& foeConnectionId) {
    const BCGSDictionary me = GetMyExtraData().Write();
    platform::LobbyEntry entry;
    entry.extraJson = Json(me);
    entry.settingsJson = Json({{"_public", me}});

    // This branch must leave challenge_ in place, since SeatChallengeGuest needs it when the guest
    // joins. It also leaves the matchmaking preference and the search fields untouched.
    if (!foeConnectionId.empty()) {
        entry.otherUserCxIds = {foeConnectionId};
        Cloud().Lobby().CreateLobby(entry, Logging("Find Lobby in progress... ", "Failed create table | "));
        return;
    }

    CleanFoeChache();
    SetEnabledMatchmaking(true);
    // Remembered so that SearchAgainOnNewConnection can tell when the search belongs to a
    // connection that is gone.
    searchConnection_ = BraincloudManager::userContextId;
    awaitingTicket_ = true;
    // Each search carries its own number into its callback. If search 1 is answered after search 2
    // began, 1 differs from 2 and the answer is dropped, with awaitingTicket_ still set for search
    // 2.
    const int search = ++searchesBegun_;
    Cloud().Lobby().FindOrCreateLobby(
        entry, AnyOpponent(), Guard([this, search](const CloudReply& reply) { OnSearchAnswered(search, reply); }));
}

void MultiplayerManager::OnSearchAnswered(int search, const CloudReply& reply) {
    // On the server, a later search replaces an earlier one.
    if (search != searchesBegun_)
        return;
    awaitingTicket_ = false;
    if (!reply.Ok()) {
        Log("Failed create table | " + Describe(reply));
        // Made while the server was away, it is made again once the channel is open on a new connection. Refused on
        // an open channel, it ends, and the player is told.
        const bool channelOpen = platform::HasCloud() && Cloud().RealTime().IsEnabled();
        LobbyView* view = LobbyView::Current();
        // The player is told only if the search was made on the connection still in use and is
        // still wanted. On any other connection the failure stays silent, because
        // SearchAgainOnNewConnection takes over.
        if (searchConnection_ && channelOpen && *searchConnection_ == BraincloudManager::userContextId && view &&
            GetEnabledMatchmaking()) {
            view->OnEndFindPlayer();
            Contacts::Announce("Lobby_Title", "Lobby_SearchLost");
        }
        return;
    }

    const std::string entryId = AnswerText(reply, "entryId");
    Log("Find Lobby in progress...");
    Log("Lobby enryId: " + entryId);
    // The search may have been cancelled while this answer was on its way. DisableMatchMaking had
    // no ticket to cancel then, so it is done here.
    if (GetEnabledMatchmaking())
        lobbyEntryId_ = entryId;
    else
        CancelSearch(entryId);
}

void MultiplayerManager::SearchAgainOnNewConnection() {
    const std::string& connection = BraincloudManager::userContextId;
    // Nothing to do without a remembered search, on the connection that made it, or while the new
    // connection has no id yet.
    if (!searchConnection_ || *searchConnection_ == connection || connection.empty())
        return;
    LobbyView* view = LobbyView::Current();
    const bool channelOpen = platform::HasCloud() && Cloud().RealTime().IsEnabled();
    // The search is no longer wanted, or a lobby or match has already come of it. Forgetting its
    // connection keeps later calls from reviving it.
    if (!GetEnabledMatchmaking() || stage_ != Stage::Idle || !fullLobbyId_.empty() || !view) {
        searchConnection_.reset();
        return;
    }
    // searchConnection_ stays set, so a later call can still repeat the search once the channel is
    // open.
    if (!channelOpen)
        return;
    // After a restart the server holds no search, and nor does it once the channel that made it has closed; the new
    // search waits as long as a search does.
    Log("Channel reopened: searching again");
    // FindPlayers notes the new connection, which makes further calls on it return at the top.
    FindPlayers();
    view->ShowFindPlayer(true);
}

// Both the connection and the preference are reset even without a ticket; OnSearchAnswered sees
// the preference and cancels the ticket when it comes. The exchange empties the id, so a second
// call sends no second cancel.
void MultiplayerManager::DisableMatchMaking() {
    searchConnection_.reset();
    SetEnabledMatchmaking(false);
    if (!lobbyEntryId_.empty())
        CancelSearch(std::exchange(lobbyEntryId_, ""));
}

void MultiplayerManager::CancelSearch(const std::string& entryId) {
    Cloud().Lobby().CancelFindRequest(kLobbyType, entryId, Logging("Success | ", "Failed lobby | "));
}

void MultiplayerManager::SetEnabledMatchmaking(bool enabled) {
    engine::Preferences::SetInt(kSearchingPreference, enabled ? 1 : 0);
}

bool MultiplayerManager::GetEnabledMatchmaking() {
    return engine::Preferences::GetInt(kSearchingPreference) == 1;
}

// The opponent's id goes only into the member's extra, while the public listing carries the name
// and a fresh seed. onCreated is called on failure too, with two empty strings, so the caller must
// check the lobby id.
void MultiplayerManager::CreateTable(bool chat, const std::string& opponentId, LobbyCreated onCreated) {
    const MemberProfile me = MemberProfile::Mine(chat);
    BCGSDictionary extra = me.WriteLooks();
    extra.Set("foeId", opponentId);
    BCGSDictionary listing = me.WriteLooks();
    listing.Set("user", me.name);
    listing.Set("seed", HandleDataDeckBase::GenerateSeed());

    platform::LobbyEntry entry;
    entry.extraJson = Json(std::move(extra));
    entry.teamCode = kOwnerTeam;
    entry.settingsJson = Json({{"_public", std::move(listing)}});
    const auto onAnswer = [this, opponentId, onCreated = std::move(onCreated)](const CloudReply& reply) {
        if (!reply.Ok()) {
            Log("Failed create table | " + Describe(reply));
            CallIfSet(onCreated, "", "");
            return;
        }
        lobbyId_ = AnswerText(reply, "lobbyId");
        Log("Lobby created. LobbyID: " + lobbyId_);
        // An answer without a lobby id is passed on like a failure, with the opponent left empty
        // as well.
        CallIfSet(onCreated, lobbyId_, lobbyId_.empty() ? "" : opponentId);
    };
    Cloud().Lobby().CreateLobby(entry, Guard(onAnswer));
}

void MultiplayerManager::LeaveLobby() {
    // The lobby view is also left for the match that its lobby has become.
    if (lobbyId_.empty() || stage_ == Stage::Starting)
        return;
    // Cleared before the request is sent, so a second call finds no lobby and does nothing.
    const std::string lobbyId = std::exchange(lobbyId_, "");
    Cloud().Lobby().LeaveLobby(lobbyId, Logging("Leave lobby " + lobbyId + " ", "Failed lobby | "));
}

void MultiplayerManager::UpdateLobbyReady(const std::string& lobbyId) {
    Cloud().Lobby().UpdateReady(lobbyId, true, "", Logging("Success | ", "Failed update lobby | "));
}

void MultiplayerManager::RefreshTables(bool favouritesOnly) {
    Log("Refresh Tables...");
    auto* backend = FindBackendComponent<BackendDataManipulator>();
    if (!backend)
        return;
    backend->GetLobbies(Guard([favouritesOnly](ResponseType result, const std::shared_ptr<LobbyListData>& list) {
        if (result == ResponseType::Success && list)
            ShowTables(*list, favouritesOnly);
        else if (result == ResponseType::NetworkError)
            CLog::Log("Braincloud", "Unable to load Lobbies Data!");
    }));
}

void MultiplayerManager::ToggleUserToLobby(const std::string& profileId, const std::string& action) {
    auto* backend = FindBackendComponent<BackendDataManipulator>();
    if (!backend)
        return;
    backend->EventRequest("UPDATE_LOBBIES_USERS", {{"action", action}, {"profileid", profileId}},
                          [profileId](ResponseType result, const std::shared_ptr<EventResponseData>&) {
                              Log(result == ResponseType::Success ? profileId + " updated user in list"
                                                                  : "Unable to update user in list!");
                          });
}

// STARTING and ROOM_READY count only for the lobby this device is waiting for. The first is
// compared with fullLobbyId_, which OnMemberJoined sets, and the second with lobbyIdCache_; the
// same events for another lobby are ignored.
void MultiplayerManager::OnLobbyCallback(const std::string& json) {
    const BCGSData event(json);
    const std::string operation = TextOf(event, "operation");
    const BCGSData data = ObjectOf(event, "data");
    Log("Operation: " + operation);

    if (operation == "MEMBER_JOIN") {
        OnMemberJoined(data);
    } else if (operation == "MEMBER_LEFT") {
        OnMemberLeft(data);
    } else if (operation == "DISBANDED") {
        OnDisbanded(data);
    } else if (operation == "STARTING" && TextOf(data, "lobbyId") == fullLobbyId_) {
        StartMatch();
    } else if (operation == "ROOM_READY" && TextOf(data, "lobbyId") == lobbyIdCache_) {
        SaveRoomConnection(data.JSON());
        ConnectToRoom(data);
    }
}

void MultiplayerManager::OnMemberJoined(const BCGSData& data) {
    // A lobby that arrives while the ticket of a cancelled search is still outstanding is not
    // entered. The preference alone would not do as a test, since lobbies from tables and
    // challenges fill without an open search.
    const bool searchWasCancelled = awaitingTicket_ && !GetEnabledMatchmaking();
    if (GameManager::IsMatchRunning() || stage_ == Stage::Rejoining || searchWasCancelled)
        return;
    // Noted even when the lobby is not full yet, so that LeaveLobby can leave it.
    lobbyId_ = TextOf(data, "lobbyId");
    BCGSDictionary lobby = ObjectOf(data, "lobby").BaseData();
    const auto members = BCGSData(lobby).GetBCGSDataList("members");
    if (!members || members->size() != playerIds_.size())
        return;

    fullLobbyId_ = lobbyId_;
    membersCache_ = *members;
    // Has to run between the two steps around it: it reads membersCache_ and changes the guest's
    // entry there, and the lobby saved next must contain that change.
    friendlyMatch_ = SeatChallengeGuest();
    lobby.Set("members", BCGSValue::List{membersCache_[0].BaseData(), membersCache_[1].BaseData()});
    SaveLobbyData(Json(std::move(lobby)));
    // Comes last, so the lobby's data is already saved when the server learns that this player is
    // ready.
    UpdateLobbyReady(lobbyId_);
}

void MultiplayerManager::OnMemberLeft(const BCGSData& data) {
    const bool ownerLeft = TextOf(ObjectOf(data, "member"), "team") == kOwnerTeam;
    // When the owner leaves and the event counts one member, the table is taken off the list. Any
    // other departure matters only if its reason is a lost connection.
    if (ownerLeft && NumberOf(ObjectOf(data, "lobby"), "numMembers") == 1) {
        if (LobbyView* view = LobbyView::Current())
            view->RemoveTable(TextOf(data, "lobbyId"));
    } else if (ReasonCode(data) == kConnectionLost) {
        ShowFoeDisconnected();
    }
}

void MultiplayerManager::OnDisbanded(const BCGSData& data) {
    const std::string lobbyId = TextOf(data, "lobbyId");
    if (lobbyId == lobbyId_)
        lobbyId_.clear();
    // Only the lobby whose match is starting puts the stage back; the end of some other table must
    // not disturb it.
    if (lobbyId == lobbyIdCache_ && stage_ == Stage::Starting)
        stage_ = Stage::Idle;
    const bool failed = ReasonCode(data) == kFailedToStart;
    // Done before the check for a view, so the challenge does not keep the player busy when the
    // lobby is not on screen.
    if (failed)
        CleanFoeChache();

    LobbyView* view = LobbyView::Current();
    if (!view)
        return;
    view->RemoveTable(lobbyId);
    if (failed)
        view->PopupNetworkError(Lang::_L("NETWORK_ERROR"));
}
