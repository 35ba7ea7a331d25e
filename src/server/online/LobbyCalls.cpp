/*
 * Turns the client's lobby and room requests into calls on Lobbies and on the world's rooms.
 * ReadMember builds the caller's seat for a search, a new lobby or a table to join, and
 * InvitedFriend builds the seat of a friend who accepted a challenge. Checks come before the
 * change they guard, so a refused request leaves the lobbies as they were. Results such as a
 * joined partner or a start reach the players as events, while the answers carry little more than
 * ids.
 */
#include "server/online/LobbyCalls.h"

#include "server/core/Secrets.h"
#include "server/online/Looks.h"
#include "server/social/Contacts.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kTablesListed = 50;

// A seat depends on the channel: lobby events are sent through the session, and Disconnect
// withdraws it from its lobbies.
void RequireChannel(const Request& request) {
    Require(request.session.channel != nullptr, error::kWrongMoment, "The event channel is not open");
}

/// Who the member is comes from the account, whatever the device wrote.
std::shared_ptr<const Json> StampedExtra(Request& request) {
    return std::make_shared<const Json>(LobbyExtra(request, request.playerId, request.data.Record("extra")));
}

// Without a channel the call is refused before it counts as a message. A missing lobbyType passes
// as 1v1.
Member ReadMember(Request& request) {
    RequireChannel(request);
    request.CountMessage();
    Require(request.data.TextOr("lobbyType", "1v1") == "1v1", error::kNotFound, "Unknown lobby type");
    return {.session = &request.session,
            .name = request.MyProfile().name,
            .extra = StampedExtra(request),
            .ready = request.data.Flag("isReady"),
            .settings = std::make_shared<const Json>(request.data.Record("settings"))};
}

// The friend must be another player of the same edition whose acceptance names the caller, with no
// block either way. An unknown connection gets the same answer as a missing acceptance.
Member InvitedFriend(Request& request, const std::string& cxId) {
    Session* session = request.world.sessions.FindByConnection(cxId);
    Require(session && session->edition == request.edition && session->playerId != request.playerId &&
                session->acceptedChallenger == request.playerId &&
                !EitherHasBlocked(request.database, request.edition, request.playerId, session->playerId),
            error::kNotAllowed, "That player has not accepted a challenge");
    // An acceptance is good for one lobby: it is cleared here, and the record that came with it is
    // taken out of the session.
    session->acceptedChallenger.clear();
    // What the friend's acceptance said of them (whether they show the chat) is theirs, as a member's record is.
    const std::shared_ptr<const Json> accepted = std::exchange(session->acceptedDeal, nullptr);
    // Ready is left at false, so the friend has to confirm through UpdateReady before the match
    // can start. The settings are an empty object and not null, because Deal may put the friend in
    // the first seat, whose settings are dereferenced.
    return {.session = session,
            .name = LoadProfile(request.database, session->playerId).name,
            .extra = std::make_shared<const Json>(
                LobbyExtra(request, session->playerId, accepted ? *accepted : Json::object())),
            .settings = std::make_shared<const Json>(Json::object())};
}

Json TableEntry(Request& request, const Lobby& lobby) {
    const Member& owner = lobby.members.front();
    const PlayerCard card = LoadCard(request.database, owner.session->playerId, request.edition);
    // The chat entry is true only for a JSON true in the owner's record; a missing value or the
    // text "true" gives false.
    return {{"id", lobby.id},
            {"user", card.name},
            {"displayName", card.name},
            {"profileId", card.id},
            {"avatar", card.avatar},
            {"frame", card.frame},
            {"userLevel", card.level},
            {"facebookId", card.facebookId},
            {"chat", owner.extra->value("chat", Json()) == true}};
}

// Search and friendly lobbies fail here even when their id is known. The caller's own table is not
// excluded, which is why JoinLobby also checks membership.
bool IsOpenTo(Request& request, const Lobby& lobby) {
    return lobby.kind == Lobby::Kind::OpenTable && !lobby.IsFull() && lobby.edition == request.edition &&
           !EitherHasBlocked(request.database, request.edition, lobby.members.front().session->playerId,
                             request.playerId);
}

} // namespace

Json FindOpponent(Request& request) {
    Member member = ReadMember(request);
    // The ticket is kept apart because the member is moved away. CancelSearch needs it to end this
    // search. A waiting partner is joined within Search, so the lobby's events are sent before
    // this answer is returned.
    const std::string entryId = member.entryId = NewId();
    request.world.lobbies.Search(std::move(member));
    return {{"entryId", entryId}};
}

Json CancelSearch(Request& request) {
    request.world.lobbies.CancelSearch(request.session, request.data.Text("entryId"));
    return {};
}

Json CreateLobby(Request& request) {
    Lobbies& lobbies = request.world.lobbies;
    Member owner = ReadMember(request);
    const std::vector<std::string> others = request.data.Texts("otherUserCxIds", 1);
    if (others.empty())
        return {{"lobbyId", lobbies.Create(Lobby::Kind::OpenTable, std::move(owner)).id}};

    // The friend is checked before Create, which would give up the caller's current friendly
    // lobby; a refusal leaves that one in place.
    Member guest = InvitedFriend(request, others.front());
    Lobby& lobby = lobbies.Create(Lobby::Kind::Friendly, std::move(owner));
    lobbies.Join(lobby, std::move(guest));
    return {{"lobbyId", lobby.id}};
}

Json JoinLobby(Request& request) {
    Member guest = ReadMember(request);
    Lobby* lobby = request.world.lobbies.Find(request.data.Text("lobbyId"));
    // An unknown, full, blocked or foreign table all give the same answer. The membership check
    // keeps an owner from taking both seats of their own table.
    Require(lobby && IsOpenTo(request, *lobby) && !lobby->Find(request.playerId), error::kNotFound, "No such table");
    request.world.lobbies.Join(*lobby, std::move(guest));
    return {{"lobbyId", lobby->id}};
}

Json UpdateReady(Request& request) {
    Lobby* lobby = request.world.lobbies.Find(request.data.Text("lobbyId"));
    Member* member = lobby ? lobby->Find(request.playerId) : nullptr;
    Require(member, error::kNotAllowed, "Not a member of that lobby");
    // After the start a late change of readiness is ignored without an error.
    if (lobby->starting)
        return {};
    // Once both are seated, what each brought, and the deal drawn for them, stand.
    if (!lobby->IsFull() && !request.data.Object("extra").Raw().empty())
        member->extra = StampedExtra(request);
    // Readiness can be withdrawn again for as long as the lobby has not started.
    member->ready = request.data.Flag("isReady");
    request.world.lobbies.StartIfReady(*lobby);
    return {};
}

/// The app also leaves lobbies that have long since become a match.
Json LeaveLobby(Request& request) {
    if (Lobby* lobby = request.world.lobbies.Find(request.data.Text("lobbyId"))) {
        Require(lobby->Find(request.playerId), error::kNotAllowed, "Not a member of that lobby");
        // Leave may destroy the lobby, so it is not touched afterwards.
        request.world.lobbies.Leave(*lobby, request.playerId);
    }
    return {};
}

// Walks back from the newest table and inserts each at the front, so the limit favours new tables
// while the list stays oldest first. Of 60 open tables, numbers 11 to 60 are returned in that
// order.
Json OpenTables(Request& request) {
    Json tables = Json::array();
    const std::list<Lobby>& all = request.world.lobbies.All();
    for (auto lobby = all.rbegin(); lobby != all.rend() && tables.size() < kTablesListed; ++lobby)
        if (IsOpenTo(request, *lobby))
            tables.insert(tables.begin(), TableEntry(request, *lobby));
    return ScriptData({{"lobbies", std::move(tables)}});
}

Json UpdateLobbyUsers(Request& request) {
    RefuseUnless(request.data.Text("profileid") == request.playerId, "NOT_YOUR_PROFILE");
    // Any action other than "add" takes the login off the screen. The count covers logins of this
    // edition with an open channel, including the caller's if it qualifies.
    request.session.inLobbyScreen = request.data.Text("action") == "add";
    const std::vector<Session*> sessions = request.world.sessions.All();
    return ScriptData({{"users", std::count_if(sessions.begin(), sessions.end(), [&](const Session* session) {
                            return session->inLobbyScreen && session->channel && session->edition == request.edition;
                        })}});
}

Json EnterRoom(Request& request) {
    RequireChannel(request);
    request.CountMessage();
    request.world.rooms.Enter(request.session, request.data.Text("lobbyId"), request.data.Text("passcode"));
    return {};
}

// The message is counted before the text is read, so a text refused for its length has been
// counted too.
Json SendToRoom(Request& request) {
    request.CountMessage();
    request.world.rooms.SendToOthers(request, request.data.Text("text", Fields::kMaxRecordBytes));
    return {};
}

Json LeaveRoom(Request& request) {
    request.world.rooms.Leave(request.session);
    return {};
}

} // namespace server
