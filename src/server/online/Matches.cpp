#include "server/online/Matches.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr Time kMatchLifetime = kDay;

struct Match {
    std::string id;
    std::string ownerId;
    std::string guestId;
    Edition edition = Edition::Briscola;
    bool ended = false;
};

Match MyMatch(Request& request) {
    const std::string id = request.data.Text("matchId");
    const auto row = request.database.First(
        "SELECT owner, guest, ended FROM matches WHERE id = ?1 AND edition = ?2 AND ?3 IN (owner, guest)",
        {id, Segment(request.edition), request.playerId});
    Require(row.has_value(), error::kNotAllowed, "Not a player of that match");
    return {id, row->Text(0), row->Text(1), request.edition, row->Int(2) != 0};
}

Lobby& MyStartingLobby(Request& request) {
    for (Lobby& lobby : request.world.lobbies.All())
        if (lobby.starting && lobby.members.front().session == &request.session)
            return lobby;
    throw CallError(error::kNotAllowed, "Only the owner of a starting lobby creates a match");
}

void ExpectResult(Database& database, const std::string& playerId, Edition edition, const std::string& opponentId) {
    Progress progress = LoadProgress(database, playerId, edition);
    progress.onlineOpponent = opponentId;
    progress.onlineMatchSaved = false;
    SaveProgress(database, playerId, edition, progress);
}

void TellBoth(Request& request, const Match& match, const char* operation, Json state) {
    const Event event = MakeEvent("match", operation,
                                  {{"matchId", match.id},
                                   {"ownerId", match.ownerId},
                                   {"version", request.data.CountOr("version", 1)},
                                   {"from", {{"id", request.playerId}}},
                                   {"status", std::move(state)}});
    request.world.events.Send(match.ownerId, match.edition, event);
    request.world.events.Send(match.guestId, match.edition, event);
}

} // namespace

Json CreateMatch(Request& request) {
    Json state = request.data.Record("state");
    Lobby& lobby = MyStartingLobby(request);
    const Match match{lobby.id, request.playerId, lobby.members.back().session->playerId, lobby.edition};
    const Json opponents = request.data.Raw().value("opponents", Json::array());
    for (const Json& opponent : opponents)
        Require(Fields(opponent).Text("id") == match.guestId, error::kNotAllowed, "That player is not in the lobby");

    request.database.Run("INSERT INTO matches (id, edition, owner, guest, created) VALUES (?, ?, ?, ?, ?)",
                         {match.id, Segment(match.edition), match.ownerId, match.guestId, request.now});
    ExpectResult(request.database, match.ownerId, match.edition, match.guestId);
    ExpectResult(request.database, match.guestId, match.edition, match.ownerId);
    TellBoth(request, match, "CREATE_MATCH", std::move(state));
    request.world.lobbies.Conclude(lobby);
    return {{"matchId", match.id}, {"ownerId", match.ownerId}};
}

Json SubmitTurn(Request& request) {
    const Match match = MyMatch(request);
    Require(!match.ended, error::kWrongMoment, "The match has ended");
    TellBoth(request, match, "SUBMIT_TURN", request.data.Record("state"));
    return {{"matchId", match.id}};
}

Json EndMatch(Request& request) {
    const Match match = MyMatch(request);
    request.database.Run("UPDATE matches SET ended = 1 WHERE id = ? AND NOT ended", {match.id});
    return {{"matchId", match.id}};
}

void DeleteOldMatches(World& world) {
    world.database.Run("DELETE FROM matches WHERE created < ?", {world.Now() - kMatchLifetime});
}

} // namespace server
