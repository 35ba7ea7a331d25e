#include "server/online/Matches.h"

#include "server/core/World.h"
#include "server/social/Contacts.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace server {
namespace {

constexpr Time kMatchLifetime = kDay;
/// A game in which a card was thrown this recently is under way, however short a match may be.
constexpr Time kLeastPauseInPlay = 5;
/// Far more than one member of the longest match throws, or their turns take, so that they can fill neither the disk
/// through a match nor its quota: each member has their own, and one who uses theirs up cannot keep the other's
/// throws from counting.
constexpr std::int64_t kMostTurnsOfAMember = 1000;
constexpr std::int64_t kMostTurnBytesOfAMember = 512 * 1024;
/// The turns that one answer hands to a member who missed them; they ask again for the rest.
constexpr std::int64_t kTurnsPerAnswer = 100;

/// A member's stake in a friendly match, as their first throw found it (the `owner_stake` and `guest_stake` columns).
enum StakeAtFirstThrow : int { kNotThrownYet = 0, kStakeTaken = 1, kThrewUnstaked = 2 };

struct Match {
    std::string id;
    std::string ownerId;
    std::string guestId;
    Edition edition = Edition::Briscola;
    bool ended = false;
    bool friendly = false;
    int myStake = kNotThrownYet;
};

Match MyMatch(Request& request) {
    const std::string id = request.data.Text("matchId");
    const auto row =
        request.database.First("SELECT owner, guest, ended, friendly, CASE WHEN owner = ?3 THEN owner_stake ELSE "
                               "guest_stake END FROM matches WHERE id = ?1 AND edition = ?2 AND ?3 IN (owner, guest)",
                               {id, Segment(request.edition), request.playerId});
    Require(row.has_value(), error::kNotAllowed, "Not a player of that match");
    return {.id = id,
            .ownerId = row->Text(0),
            .guestId = row->Text(1),
            .edition = request.edition,
            .ended = row->Int(2) != 0,
            .friendly = row->Int(3) != 0,
            .myStake = row->Int(4)};
}

/// A friendly match's stake is taken at each member's first throw, before anything of the game is known but the deal,
/// and it stakes that match alone. Ordering, not a clock, says that it was paid in time.
void TakeStake(Request& request, const Match& match) {
    const Table& table = request.config.friendlyTable;
    const bool paid =
        std::exchange(request.MyProgress().tables[table.code].stakePaid, false) || table.stake == Amount{};
    const Time stake = paid ? kStakeTaken : kThrewUnstaked;
    if (request.playerId == match.ownerId)
        request.database.Run("UPDATE matches SET owner_stake = ? WHERE id = ?", {stake, match.id});
    else
        request.database.Run("UPDATE matches SET guest_stake = ? WHERE id = ?", {stake, match.id});
}

Lobby& MyStartingLobby(Request& request) {
    for (Lobby& lobby : request.world.lobbies.All())
        if (lobby.starting && lobby.members.front().session == &request.session)
            return lobby;
    throw CallError(error::kNotAllowed, "Only the owner of a starting lobby creates a match");
}

/// Both apps play the opening state's deck only when both members brought one to the lobby; otherwise each deals from
/// the seed in a way that the server cannot follow.
bool BothBroughtDecks(const Lobby& lobby) {
    return std::ranges::all_of(lobby.members,
                               [](const Member& member) { return member.extra && member.extra->contains("deck"); });
}

Json Written(const GameOutcome& game) {
    return {{"won", game.won}, {"points", game.points}, {"foePoints", game.foePoints}};
}

GameOutcome Read(const Json& game) {
    return {game.value("won", false), game.value("points", 0), game.value("foePoints", 0)};
}

bool IsConnected(const World& world, const std::string& playerId, Edition edition) {
    const std::vector<Session*> logins = world.sessions.OfPlayer(playerId);
    return std::ranges::any_of(logins,
                               [edition](const Session* login) { return login->channel && login->edition == edition; });
}

Json ResultList(const std::string& text) {
    Json list = Json::parse(text, nullptr, false);
    return list.is_array() ? list : Json::array();
}

/// What "CREATE_MATCH" and "SUBMIT_TURN" carry; a turn also carries its number in the match, from 1.
Json TurnData(const Match& match, int version, const std::string& fromId, Json state,
              std::optional<std::int64_t> number = std::nullopt) {
    Json data = {{"matchId", match.id},
                 {"ownerId", match.ownerId},
                 {"version", version},
                 {"from", {{"id", fromId}}},
                 {"status", std::move(state)}};
    if (number)
        data["turn"] = *number;
    return data;
}

void TellBoth(const Request& request, const Match& match, const char* operation, Json data) {
    const Event event = MakeEvent("match", operation, std::move(data));
    request.world.events.Send(match.ownerId, match.edition, event);
    request.world.events.Send(match.guestId, match.edition, event);
}

/// Keeps the turn, so that it reaches a member whose channel was down and is fed to the referee again after a
/// restart. Gives its number.
std::int64_t StoreTurn(Request& request, const Match& match, int version, const Json& turn) {
    const Time byOwner = request.playerId == match.ownerId ? 1 : 0;
    const std::string state = turn.dump();
    const Row stored =
        *request.database.First("SELECT COALESCE(MAX(number), 0), COUNT(CASE WHEN by_owner = ?2 THEN 1 END), "
                                "COALESCE(SUM(CASE WHEN by_owner = ?2 THEN LENGTH(CAST(state AS BLOB)) END), 0) "
                                "FROM match_turns WHERE match = ?1",
                                {match.id, byOwner});
    Require(stored.Number(1) < kMostTurnsOfAMember && stored.Number(2) + std::ssize(state) <= kMostTurnBytesOfAMember,
            error::kTooMany, "Too many turns in one match");
    const std::int64_t number = stored.Number(0) + 1;
    request.database.Run(
        "INSERT INTO match_turns (match, number, by_owner, version, created, state) VALUES (?, ?, ?, ?, ?, ?)",
        {match.id, number, byOwner, Time{version}, request.now, state});
    return number;
}

Json ParsedOrEmpty(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

} // namespace

Json CreateMatch(Request& request) {
    Json state = request.data.Record("state");
    Lobby& lobby = MyStartingLobby(request);
    const Match match{lobby.id, request.playerId, lobby.members.back().session->playerId, lobby.edition};
    const Json opponents = request.data.Raw().value("opponents", Json::array());
    for (const Json& opponent : opponents)
        Require(Fields(opponent).Text("id") == match.guestId, error::kNotAllowed, "That player is not in the lobby");

    // Were the referee to follow a deck that the apps do not play, the guest's first throw would count against them.
    const bool dealtFromDeck = BothBroughtDecks(lobby);
    Require(!dealtFromDeck || HoldsWholeDeck(state), error::kBadRequest, "The opening state must hold the whole deck");

    const Json opening = dealtFromDeck ? state : Json::object();
    request.database.Run(
        "INSERT INTO matches (id, edition, owner, guest, created, friendly, opening) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {match.id, Segment(match.edition), match.ownerId, match.guestId, request.now,
         lobby.kind == Lobby::Kind::Friendly ? Time{1} : Time{0}, opening.dump()});
    request.world.referee.Begin(match.id, match.edition, match.ownerId, match.guestId, opening, request.now);
    TellBoth(request, match, "CREATE_MATCH",
             TurnData(match, request.data.CountOr("version", 1), request.playerId, std::move(state)));
    request.world.lobbies.Conclude(lobby);
    return {{"matchId", match.id}, {"ownerId", match.ownerId}};
}

Json SubmitTurn(Request& request) {
    const Match match = MyMatch(request);
    Require(!match.ended, error::kWrongMoment, "The match has ended");
    Json turn = request.data.Record("state");
    if (match.friendly && match.myStake == kNotThrownYet && IsThrow(turn))
        TakeStake(request, match);
    const int version = request.data.CountOr("version", 1);
    const std::int64_t number = StoreTurn(request, match, version, turn);
    request.world.referee.Relay(match.id, request.playerId == match.ownerId, turn, request.now);
    TellBoth(request, match, "SUBMIT_TURN", TurnData(match, version, request.playerId, std::move(turn), number));
    return {{"matchId", match.id}, {"turn", number}};
}

Json ReadTurns(Request& request) {
    const Match match = MyMatch(request);
    const int after = request.data.CountOr("after", 0);
    const std::vector<Row> rows = request.database.Query(
        "SELECT number, by_owner, version, state FROM match_turns WHERE match = ? AND number > ? "
        "ORDER BY number LIMIT ?",
        {match.id, Time{after}, kTurnsPerAnswer + 1});
    Json turns = Json::array();
    for (std::size_t index = 0; index < rows.size() && std::ssize(turns) < kTurnsPerAnswer; ++index) {
        const Row& row = rows[index];
        turns.push_back(TurnData(match, row.Int(2), row.Int(1) != 0 ? match.ownerId : match.guestId,
                                 ParsedOrEmpty(row.Text(3)), row.Number(0)));
    }
    return {{"matchId", match.id}, {"turns", std::move(turns)}, {"more", std::ssize(rows) > kTurnsPerAnswer}};
}

void RebuildMatches(World& world) {
    const std::vector<Row> matches = world.database.Query("SELECT id, edition, owner, guest, created, opening, "
                                                          "unfollowed FROM matches WHERE created >= ? ORDER BY created",
                                                          {world.Now() - kMatchLifetime});
    for (const Row& row : matches) {
        const std::string matchId = row.Text(0);
        const std::optional<Edition> edition = EditionOfSegment(row.Text(1));
        if (!edition)
            continue;
        world.referee.Begin(matchId, *edition, row.Text(2), row.Text(3), ParsedOrEmpty(row.Text(5)), row.Number(4));
        for (const Row& turn : world.database.Query(
                 "SELECT by_owner, created, state FROM match_turns WHERE match = ? ORDER BY number", {matchId}))
            world.referee.Relay(matchId, turn.Int(0) != 0, ParsedOrEmpty(turn.Text(2)), turn.Number(1));
        if (row.Int(6) != 0)
            world.referee.StopFollowing(matchId);
    }
}

Json EndMatch(Request& request) {
    const Match match = MyMatch(request);
    request.database.Run("UPDATE matches SET ended = 1 WHERE id = ? AND NOT ended", {match.id});
    // A block that the match held back now hides whoever made it.
    for (const auto& [blocker, blocked] :
         {std::pair(match.ownerId, match.guestId), std::pair(match.guestId, match.ownerId)})
        if (!match.ended && HasBlocked(request.database, blocker, match.edition, blocked))
            request.world.presence.Retell(blocker, match.edition, blocked);
    return {{"matchId", match.id}};
}

void DeleteOldMatches(World& world) {
    world.database.Run("DELETE FROM matches WHERE created < ?", {world.Now() - kMatchLifetime});
    world.referee.Forget(world.Now() - kMatchLifetime);
}

namespace {

std::optional<Row> LatestMatchWith(Request& request, const std::string& opponentId) {
    const auto row =
        request.database.First("SELECT id, owner = ?2, created, owner_results, guest_results, ended, friendly, "
                               "CASE WHEN owner = ?2 THEN owner_stake ELSE guest_stake END FROM matches "
                               "WHERE edition = ?1 AND ((owner = ?2 AND guest = ?3) OR (owner = ?3 AND guest = ?2)) "
                               "ORDER BY created DESC LIMIT 1",
                               {Segment(request.edition), request.playerId, opponentId});
    RefuseUnless(row.has_value(), "NO_SUCH_MATCH");
    return row;
}

} // namespace

HostedMatch LatestHostedMatch(Request& request, const std::string& opponentId) {
    const auto row = LatestMatchWith(request, opponentId);
    const bool isOwner = row->Int(1) != 0;
    return {.friendly = row->Int(6) != 0,
            .staked = row->Int(7) == kStakeTaken,
            .gamesSaved = ResultList(row->Text(isOwner ? 3 : 4)).size()};
}

GameOutcome SaveHostedGame(Request& request, const std::string& opponentId, GameOutcome claim) {
    const auto row = LatestMatchWith(request, opponentId);
    const bool isOwner = row->Int(1) != 0;
    const Time created = row->Number(2);
    Json mine = ResultList(row->Text(isOwner ? 3 : 4));
    const Json theirs = ResultList(row->Text(isOwner ? 4 : 3));

    // However it is told, a game takes its time, also when the computer finishes it for a player who left: this many
    // could have ended by now.
    const Time shortest = request.config.editions.at(request.edition).shortestMatch;
    const Time gamesInTheTime = shortest > 0 && request.now >= created ? (request.now - created) / shortest : 1;
    // And only the first can end without the server relaying a whole game: the computer may finish it for a player
    // who left. Each further game must have been thrown here card by card.
    const Time gamesPlayed =
        std::min<Time>(gamesInTheTime, std::max(request.world.referee.GamesRelayed(row->Text(0)), 1));
    const std::size_t game = mine.size();
    RefuseUnless(static_cast<Time>(game) < gamesPlayed, game == 0 ? "MATCH_TOO_SHORT" : "ALREADY_SAVED");
    Referee& referee = request.world.referee;
    const std::string matchId = row->Text(0);
    if (const auto latestThrow = referee.LatestThrowInPlay(matchId); latestThrow && game == 0) {
        // Cards are still being thrown at both ends; a result before the end is only a claim.
        const bool isAtTheTable = row->Int(5) == 0 && IsConnected(request.world, opponentId, request.edition);
        const bool isUnderWay = isAtTheTable && request.now - *latestThrow < std::max(shortest, kLeastPauseInPlay);
        RefuseUnless(!isUnderWay, "MATCH_NOT_OVER");
        // Nor can a player win by holding back their own throw while the other waits at the table.
        const Side mySide = isOwner ? Side::Player : Side::Foe;
        RefuseUnless(!(claim.won && isAtTheTable && referee.Awaited(matchId) == mySide), "MATCH_NOT_OVER");
        referee.StopFollowing(matchId);
        request.database.Run("UPDATE matches SET unfollowed = 1 WHERE id = ?", {matchId});
    }
    if (const auto score = referee.Score(matchId); score && game == 0) {
        const auto [own, other] =
            isOwner ? std::pair(score->owner, score->guest) : std::pair(score->guest, score->owner);
        claim = {.won = own > other, .points = own, .foePoints = other};
    } else if (game < theirs.size()) {
        const GameOutcome other = Read(theirs[game]);
        claim = {.won = claim.won && !other.won, .points = other.foePoints, .foePoints = other.points};
    }
    // Whoever threw a card that the rules did not allow, with both at the table, cannot win that game.
    if (const auto brokenByOwner = referee.BrokenByOwner(matchId); brokenByOwner && game == 0)
        claim.won = claim.won && *brokenByOwner != isOwner;
    mine.push_back(Written(claim));
    if (isOwner)
        request.database.Run("UPDATE matches SET owner_results = ? WHERE id = ?", {mine.dump(), matchId});
    else
        request.database.Run("UPDATE matches SET guest_results = ? WHERE id = ?", {mine.dump(), matchId});
    return claim;
}

} // namespace server
