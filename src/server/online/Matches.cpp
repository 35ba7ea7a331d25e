#include "server/online/Matches.h"

#include "cardrules/online/OnlineRules.h"
#include "server/core/World.h"
#include "server/social/Contacts.h"
#include "server/social/Inbox.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <exception>
#include <utility>

namespace server {
namespace {

constexpr Time kMatchLifetime = kDay;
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

std::int64_t NowMs(const World& world) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(world.options.clock().time_since_epoch()).count();
}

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

/// The opening state must be the deal of the lobby's seed, as both apps make it: "d7|c10|...", in drawing order.
bool IsTheDealOf(const Json& state, std::int32_t seed) {
    const auto seedField = state.find("seed");
    const auto deckField = state.find("deck");
    if (seedField == state.end() || *seedField != seed || deckField == state.end() || !deckField->is_string())
        return false;
    const std::string& text = deckField->get_ref<const std::string&>();
    Cards deck;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::optional<Card> card = Card::FromCompactName(std::string_view(text).substr(start, end - start));
        if (!card)
            return false;
        deck.push_back(*card);
        start = end + 1;
    }
    return deck == online::Deal(seed);
}

Seat SeatOf(const Match& match, const std::string& playerId) {
    return playerId == match.ownerId ? Seat::Owner : Seat::Guest;
}

/// A draw as a claim tells it, and as results saved before draws were written down read.
bool LooksDrawn(const GameOutcome& game) {
    return !game.won && game.points > 0 && game.points == game.foePoints;
}

Json Written(const GameOutcome& game) {
    Json written = {{"won", game.won}, {"points", game.points}, {"foePoints", game.foePoints}};
    if (game.drawn)
        written["drawn"] = true;
    return written;
}

GameOutcome Read(const Json& game) {
    GameOutcome read{
        .won = game.value("won", false), .points = game.value("points", 0), .foePoints = game.value("foePoints", 0)};
    read.drawn = game.contains("drawn") ? game.value("drawn", false) : LooksDrawn(read);
    return read;
}

bool IsConnected(const World& world, const std::string& playerId, Edition edition) {
    const std::vector<Session*> logins = world.sessions.OfPlayer(playerId);
    return std::ranges::any_of(logins,
                               [edition](const Session* login) { return login->channel && login->edition == edition; });
}

/// A member whose channel closed is waited for a while, as the other's app waits for them, and so is everyone just
/// after the server started: a moment's drop does not give the other's app their seat, which it could throw away in a
/// few calls before they are back.
bool IsAtTheTable(const World& world, const std::string& playerId, Edition edition, Time now) {
    const Time window = world.config.reconnectWindow;
    const std::vector<Session*> logins = world.sessions.OfPlayer(playerId);
    return now < world.started + window || std::ranges::any_of(logins, [&](const Session* login) {
               return login->edition == edition && (login->channel || now < login->channelClosed + window);
           });
}

/// A member who keeps their channel open and throws nothing, when the match awaits their throw, would hold the table
/// for good: after a while that no player takes to think, their seat is the other's computer's as if they had gone.
/// The wait is counted from the server's start for a match that it follows again after a restart.
bool KeepsTheTableWaiting(const World& world, const Match& match, Seat seat, Time now) {
    const std::optional<Seat> awaited = world.referee.Awaited(match.id);
    const std::optional<Time> since = world.referee.AwaitedSince(match.id);
    return awaited == seat && since && now >= std::max(*since, world.started) + world.config.idleWindow;
}

/// A member whose seat went back to them, and who left it again before anybody threw while the table awaited their
/// throw, kept the table waiting too, whatever their channel did: else closing the channel and taking the seat back
/// before the computer throws, again and again, would hold the game for good. Only once the member has been away as
/// long as a closed channel is waited for, so that the other's app cannot give the seat back and take it at once.
bool LeftAgainUnplayed(const World& world, const Match& match, Seat seat, Time now) {
    const std::optional<Time> back = world.referee.HandedBackSinceThrow(match.id, seat);
    return back && now >= *back + world.config.reconnectWindow && world.referee.Awaited(match.id) == seat;
}

/// The seat that a throw is for, as its thrower says: the sender's own, or the other member's, which counts only while
/// the sender's computer holds it. A throw that names no seat is the sender's.
Seat SeatThrownFor(Request& request, const Match& match, const Json& turn) {
    const Seat sender = SeatOf(match, request.playerId);
    const Seat other = sender == Seat::Owner ? Seat::Guest : Seat::Owner;
    const std::optional<online::Throw> thrown = online::ReadThrow(turn);
    return thrown && thrown->thrower == (other == Seat::Owner ? 1 : 2) ? other : sender;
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

void TellBoth(World& world, const Match& match, const char* operation, Json data) {
    const Event event = MakeEvent("match", operation, std::move(data));
    world.events.Send(match.ownerId, match.edition, event);
    world.events.Send(match.guestId, match.edition, event);
}

void TellBoth(const Request& request, const Match& match, const char* operation, Json data) {
    TellBoth(request.world, match, operation, std::move(data));
}

/// Who a turn is from, and whether it counts against that member's share of the match's turns: a change of seat that
/// the server made itself does not.
struct TurnFrom {
    std::string playerId;
    bool counted = true;
};

/// Keeps the turn, so that it reaches a member whose channel was down and is fed to the referee again after a
/// restart. Gives its number.
std::int64_t StoreTurn(Database& database, Time now, const Match& match, const TurnFrom& from, int version,
                       const Json& turn) {
    const Time byOwner = from.playerId == match.ownerId ? 1 : 0;
    const std::string state = turn.dump();
    const Row stored = *database.First("SELECT COALESCE(MAX(number), 0), COUNT(CASE WHEN by_owner = ?2 THEN 1 END), "
                                       "COALESCE(SUM(CASE WHEN by_owner = ?2 THEN LENGTH(CAST(state AS BLOB)) END), 0) "
                                       "FROM match_turns WHERE match = ?1",
                                       {match.id, byOwner});
    Require(!from.counted || (stored.Number(1) < kMostTurnsOfAMember &&
                              stored.Number(2) + std::ssize(state) <= kMostTurnBytesOfAMember),
            error::kTooMany, "Too many turns in one match");
    const std::int64_t number = stored.Number(0) + 1;
    database.Run("INSERT INTO match_turns (match, number, by_owner, version, created, state) VALUES (?, ?, ?, ?, ?, ?)",
                 {match.id, number, byOwner, Time{version}, now, state});
    return number;
}

std::int64_t StoreTurn(Request& request, const Match& match, int version, const Json& turn) {
    return StoreTurn(request.database, request.now, match, {.playerId = request.playerId}, version, turn);
}

/// The number of the match's latest turn; 0 before the first.
std::int64_t LatestTurn(Request& request, const Match& match) {
    return request.database.First("SELECT COALESCE(MAX(number), 0) FROM match_turns WHERE match = ?", {match.id})
        ->Number(0);
}

Json ParsedOrEmpty(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

/// Stores the referee's inputs of the match from that one on, in the transaction of whatever gave them, so that a
/// restart follows the match as it was.
void KeepInputs(World& world, const std::string& matchId, std::size_t from) {
    const RefereeInputs* inputs = world.referee.Inputs(matchId);
    if (!inputs || from >= inputs->moves.size())
        return;
    std::int64_t number =
        world.database.First("SELECT COALESCE(MAX(number), 0) FROM match_inputs WHERE match = ?", {matchId})->Number(0);
    for (std::size_t index = from; index < inputs->moves.size(); ++index)
        world.database.Run("INSERT INTO match_inputs (match, number, input) VALUES (?, ?, ?)",
                           {matchId, ++number, WriteMove(inputs->moves[index]).dump()});
}

std::size_t InputCount(const World& world, const std::string& matchId) {
    const RefereeInputs* inputs = world.referee.Inputs(matchId);
    return inputs ? inputs->moves.size() : 0;
}

/// A call that fails keeps nothing of what it did, and neither does the referee: an input that was neither stored nor
/// passed on to the other app must not count, or a call that fails on purpose, after the referee has counted its
/// throw, would play a game that the other app never sees. The referee follows the match again without the call's
/// inputs, which only ever add to the end.
class RefereeUndo {
public:
    RefereeUndo(World& world, std::string matchId)
        : world_(world), matchId_(std::move(matchId)), inputs_(InputCount(world, matchId_)) {}
    RefereeUndo(const RefereeUndo&) = delete;
    RefereeUndo& operator=(const RefereeUndo&) = delete;

    ~RefereeUndo() {
        const RefereeInputs* inputs = world_.referee.Inputs(matchId_);
        if (std::uncaught_exceptions() == failing_ || !inputs || inputs->moves.size() <= inputs_)
            return;
        RefereeInputs before = *inputs;
        before.moves.resize(inputs_);
        world_.referee.Rebuild(matchId_, std::move(before));
    }

private:
    World& world_;
    std::string matchId_;
    std::size_t inputs_;
    int failing_ = std::uncaught_exceptions();
};

/// Passes a change of who plays the seat on to both members, as a turn of the match, so that each app sees it in the
/// order of the throws. Gives its number.
std::int64_t PassOnSeatChange(World& world, Time now, const Match& match, const online::SeatChange& change,
                              const TurnFrom& from, int version) {
    const Json record =
        online::Write(online::SeatChange{.seat = change.seat,
                                         .taken = change.taken,
                                         .untilGameEnds = world.referee.IsKeptUntilGameEnds(match.id, change.seat)});
    const std::int64_t number = StoreTurn(world.database, now, match, from, version, record);
    TellBoth(world, match, "SUBMIT_TURN", TurnData(match, version, from.playerId, record, number));
    return number;
}

/// The other member's computer takes the seat of a member whose channel is closed, or who keeps the table waiting, or
/// the seat goes back to its member: given back by the other's app, or taken back by the member once their channel is
/// open again. A member who kept the table waiting a second time in one game is not given it back before that game
/// ends. A change is passed on to both as a turn of the match, so that each app sees it in the order of the throws; the
/// answer says whether the computer plays the seat, and whether until the game ends, whether the member's table was
/// found to differ from the server's, and that turn's number if the call changed who plays it; to a member who takes
/// their own seat back, also the server's table.
Json ChangeSeat(Request& request, const Match& match, const Json& turn) {
    const std::optional<online::SeatChange> change = online::ReadSeatChange(turn);
    Require(change.has_value(), error::kBadRequest, "A change of seat names the seat");
    const bool ownSeat = change->seat == SeatOf(match, request.playerId);
    const std::size_t inputsBefore = InputCount(request.world, match.id);
    Referee& referee = request.world.referee;
    Json answer = {{"matchId", match.id}};
    if (change->taken) {
        Require(!ownSeat, error::kNotAllowed, "Only the other member's computer takes a seat");
        // Nor does it take the seat of a member whose channel is open, or has just closed: they are there, or on their
        // way back, whatever happened before; unless the table has long awaited their throw.
        // Only a take from one who is there counts towards keeping the seat for the game: a bad network is not idling.
        const std::string& memberId = change->seat == Seat::Owner ? match.ownerId : match.guestId;
        const bool atTheTable = IsAtTheTable(request.world, memberId, match.edition, request.now);
        if (!atTheTable || KeepsTheTableWaiting(request.world, match, change->seat, request.now))
            referee.Take(match.id, change->seat, request.now,
                         atTheTable || LeftAgainUnplayed(request.world, match, change->seat, request.now));
    } else {
        // A member is back once their channel is open again: an app that asks for its seat without one would leave
        // the other's computer a seat that nobody plays.
        Require(!ownSeat || IsConnected(request.world, request.playerId, match.edition), error::kWrongMoment,
                "Open the channel before taking the seat back");
        const std::optional<Cards> table = ownSeat ? change->hand : std::nullopt;
        if (referee.HandBack(match.id, change->seat, table, request.now) == Referee::HandOver::TableDiffers)
            answer["tableDiffers"] = true;
    }
    KeepInputs(request.world, match.id, inputsBefore);
    // Once nothing more is counted, as after a member left, the seat is the computer's to play out the game.
    answer["computerSeat"] = referee.IsComputersSeat(match.id, change->seat) || !referee.IsFollowing(match.id);
    const bool untilGameEnds = referee.IsKeptUntilGameEnds(match.id, change->seat);
    if (untilGameEnds)
        answer["untilGameEnds"] = true;
    if (InputCount(request.world, match.id) > inputsBefore)
        answer["turn"] = PassOnSeatChange(request.world, request.now, match, *change, {.playerId = request.playerId},
                                          request.data.CountOr("version", 1));
    else if (change->taken && answer["computerSeat"] == true)
        // The server gave the seat before, maybe by its own clock: the computer sits once the app has every turn up
        // to now, since the one that gave it may not have reached it yet.
        answer["turn"] = LatestTurn(request, match);
    // A member who takes their seat back takes up the game from the server's table, whatever the other's app sent
    // them, and then plays only the turns numbered after `tableTurn`; not while the computer keeps it.
    if (ownSeat && !change->taken && !untilGameEnds)
        if (std::optional<std::string> table = referee.Table(match.id, change->seat)) {
            answer["table"] = std::move(*table);
            answer["tableTurn"] = LatestTurn(request, match);
        }
    return answer;
}

} // namespace

Json CreateMatch(Request& request) {
    Json state = request.data.Record("state");
    Lobby& lobby = MyStartingLobby(request);
    const Match match{lobby.id, request.playerId, lobby.members.back().session->playerId, lobby.edition};
    const Json opponents = request.data.Raw().value("opponents", Json::array());
    for (const Json& opponent : opponents)
        Require(Fields(opponent).Text("id") == match.guestId, error::kNotAllowed, "That player is not in the lobby");

    // Both apps deal from the seed that the server drew at seating; the owner's app must agree, or the guest's would
    // play a deal that the referee does not follow.
    Require(IsTheDealOf(state, lobby.seed), error::kBadRequest, "The opening state must hold the seed's deal");

    request.database.Run("INSERT INTO matches (id, edition, owner, guest, created, friendly, opening, number) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, (SELECT COALESCE(MAX(number), 0) + 1 FROM matches))",
                         {match.id, Segment(match.edition), match.ownerId, match.guestId, request.now,
                          lobby.kind == Lobby::Kind::Friendly ? Time{1} : Time{0}, state.dump()});
    request.world.referee.Begin(match.id, match.edition, match.ownerId, match.guestId, lobby.seed, request.now);
    TellBoth(request, match, "CREATE_MATCH",
             TurnData(match, request.data.CountOr("version", 1), request.playerId, std::move(state)));
    request.world.lobbies.Conclude(lobby);
    return {{"matchId", match.id}, {"ownerId", match.ownerId}};
}

Json SubmitTurn(Request& request) {
    const Match match = MyMatch(request);
    Json turn = request.data.Record("state");
    const Seat sender = SeatOf(match, request.playerId);
    const RefereeUndo undo(request.world, match.id);
    const std::size_t inputsBefore = InputCount(request.world, match.id);
    if (online::IsSeatChange(turn))
        return ChangeSeat(request, match, turn);
    // The apps send each other everything else as messages: a turn that is neither would only make the other's app
    // believe that the table is alive.
    Require(online::IsThrow(turn), error::kBadRequest, "A turn of a match is a throw or a change of seat");
    // Nothing is thrown in a match that a member has ended, as between two games, where ending it loses none: the other
    // could otherwise play a further game alone.
    if (match.ended)
        return {{"matchId", match.id}, {"counted", false}};
    const Seat seat = SeatThrownFor(request, match, turn);
    if (match.friendly && match.myStake == kNotThrownYet && seat == sender)
        TakeStake(request, match);
    // Only a throw that the referee counted reaches the other app, and is kept for a member who missed it; the
    // computer's throws for an absent member reach nobody, since their app takes up the game from the other's table.
    const std::int64_t nowMs = NowMs(request.world);
    const Referee::Verdict verdict = request.world.referee.Throw(match.id, sender, seat, turn, request.now, nowMs);
    KeepInputs(request.world, match.id, inputsBefore);
    const bool counted = verdict == Referee::Verdict::Counted;
    Json answer = {{"matchId", match.id}, {"counted", counted}};
    // The app holds the seat for its computer, whose throws are the shared computer's and come at the table's pace.
    if (verdict == Referee::Verdict::NotTheComputers)
        answer["refused"] = "NOT_THE_COMPUTERS_CHOICE";
    if (verdict == Referee::Verdict::TooSoon) {
        answer["refused"] = "TOO_SOON";
        answer["waitMilliseconds"] = *request.world.referee.ComputersPaceUntil(match.id) - nowMs;
    }
    // A match that the referee lost can still be played out, though it cannot be paid.
    if ((counted || verdict == Referee::Verdict::Unfollowed) && seat == sender) {
        const int version = request.data.CountOr("version", 1);
        const std::int64_t number = StoreTurn(request, match, version, turn);
        TellBoth(request, match, "SUBMIT_TURN", TurnData(match, version, request.playerId, std::move(turn), number));
        answer["turn"] = number;
    }
    return answer;
}

void GiveAwaySeats(World& world) {
    const Time now = world.Now();
    for (const std::string& matchId : world.referee.MatchesInPlay()) {
        const RefereeInputs& inputs = *world.referee.Inputs(matchId);
        const Match match{
            .id = matchId, .ownerId = inputs.ownerId, .guestId = inputs.guestId, .edition = inputs.edition};
        for (const Seat seat : {Seat::Owner, Seat::Guest}) {
            const std::string& memberId = seat == Seat::Owner ? match.ownerId : match.guestId;
            const bool atTheTable = IsAtTheTable(world, memberId, match.edition, now);
            if (world.referee.IsComputersSeat(matchId, seat) ||
                (atTheTable && !KeepsTheTableWaiting(world, match, seat, now)))
                continue;
            const std::size_t inputsBefore = InputCount(world, matchId);
            world.referee.Take(matchId, seat, now, atTheTable || LeftAgainUnplayed(world, match, seat, now));
            if (InputCount(world, matchId) == inputsBefore)
                continue;
            KeepInputs(world, matchId, inputsBefore);
            // Told as the other's app would have asked for it, and with the version of the latest turn.
            const std::string& otherId = seat == Seat::Owner ? match.guestId : match.ownerId;
            const auto version = world.database.First(
                "SELECT version FROM match_turns WHERE match = ? ORDER BY number DESC LIMIT 1", {matchId});
            PassOnSeatChange(world, now, match, {.seat = seat, .taken = true}, {.playerId = otherId, .counted = false},
                             version ? version->Int(0) : 1);
        }
    }
}

void ThrowForAbsentMembers(World& world) {
    const Time now = world.Now();
    for (const std::string& matchId : world.referee.AwaitingTheComputer()) {
        const RefereeInputs& inputs = *world.referee.Inputs(matchId);
        const std::optional<Time> since = world.referee.AwaitedSince(matchId);
        const std::optional<Seat> seat = world.referee.Awaited(matchId);
        const auto ended = world.database.First("SELECT ended FROM matches WHERE id = ?", {matchId});
        if (!since || !seat || !ended || ended->Int(0) != 0)
            continue;
        const Match match{
            .id = matchId, .ownerId = inputs.ownerId, .guestId = inputs.guestId, .edition = inputs.edition};
        const std::string& memberId = *seat == Seat::Owner ? match.ownerId : match.guestId;
        const std::string& holderId = *seat == Seat::Owner ? match.guestId : match.ownerId;
        // The app that holds the seat throws for it itself, and is waited for a while; one that has gone is not.
        if (IsConnected(world, holderId, match.edition) &&
            now < std::max(*since, world.started) + world.config.computerWait)
            continue;
        const std::size_t inputsBefore = InputCount(world, matchId);
        const std::optional<online::Throw> thrown = world.referee.ThrowForTheComputer(matchId, now, NowMs(world));
        if (!thrown)
            continue;
        KeepInputs(world, matchId, inputsBefore);
        // Passed on as a turn of the seat's member, marked as the computer's: the other's app, whose computer throws
        // the same card, has it already or throws it itself, and the member's app takes up the server's table when
        // they take their seat back.
        Json turn = online::Write(*thrown);
        turn["computer"] = true;
        const auto version = world.database.First(
            "SELECT version FROM match_turns WHERE match = ? ORDER BY number DESC LIMIT 1", {matchId});
        const int latestVersion = version ? version->Int(0) : 1;
        const std::int64_t number =
            StoreTurn(world.database, now, match, {.playerId = memberId, .counted = false}, latestVersion, turn);
        TellBoth(world, match, "SUBMIT_TURN", TurnData(match, latestVersion, memberId, std::move(turn), number));
    }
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

/// The referee follows each match again from its seed and all the inputs that it had taken. A match from before they
/// were stored is followed from the members' own throws that it counted, which are then stored as its inputs.
void RebuildMatches(World& world) {
    const std::vector<Row> matches = world.database.Query(
        "SELECT id, edition, owner, guest, created, opening FROM matches WHERE created >= ? ORDER BY created",
        {world.Now() - kMatchLifetime});
    for (const Row& row : matches) {
        const std::string matchId = row.Text(0);
        const std::optional<Edition> edition = EditionOfSegment(row.Text(1));
        const Json opening = ParsedOrEmpty(row.Text(5));
        const auto seed = opening.find("seed");
        if (!edition || seed == opening.end() || !seed->is_number_integer())
            continue;
        RefereeInputs inputs{.edition = *edition,
                             .ownerId = row.Text(2),
                             .guestId = row.Text(3),
                             .seed = seed->get<std::int32_t>(),
                             .begun = row.Number(4)};
        const std::vector<Row> stored =
            world.database.Query("SELECT input FROM match_inputs WHERE match = ? ORDER BY number", {matchId});
        for (const Row& input : stored)
            if (const auto move = ReadMove(Json::parse(input.Text(0), nullptr, false)))
                inputs.moves.push_back(*move);
        world.referee.Rebuild(matchId, std::move(inputs));
        if (!stored.empty())
            continue;
        for (const Row& turn : world.database.Query(
                 "SELECT by_owner, created, state FROM match_turns WHERE match = ? ORDER BY number", {matchId})) {
            const Json state = ParsedOrEmpty(turn.Text(2));
            const Seat seat = turn.Int(0) != 0 ? Seat::Owner : Seat::Guest;
            if (online::IsThrow(state))
                world.referee.Throw(matchId, seat, seat, state, turn.Number(1));
        }
        KeepInputs(world, matchId, 0);
    }
}

namespace {

/// A member who ends the match while a game is in play leaves it, and loses it. The other's app learns it as the
/// leaver's app tells it, unless that is how it ended, so that its computer plays the game out and its player is paid
/// also when the leaver's app said nothing.
void EndFor(Request& request, const Match& match, bool tellTheOther) {
    const RefereeUndo undo(request.world, match.id);
    const std::size_t inputsBefore = InputCount(request.world, match.id);
    request.world.referee.Forfeit(match.id, SeatOf(match, request.playerId), request.now);
    KeepInputs(request.world, match.id, inputsBefore);
    if (tellTheOther && !match.ended && InputCount(request.world, match.id) != inputsBefore)
        DeliverMessage(request, request.playerId == match.ownerId ? match.guestId : match.ownerId,
                       {{"command", kLeftTheMatch}, {"profileId", request.playerId}});
    request.database.Run("UPDATE matches SET ended = 1 WHERE id = ? AND NOT ended", {match.id});
    // A block that the match held back now hides whoever made it.
    for (const auto& [blocker, blocked] :
         {std::pair(match.ownerId, match.guestId), std::pair(match.guestId, match.ownerId)})
        if (!match.ended && HasBlocked(request.database, blocker, match.edition, blocked))
            request.world.presence.Retell(blocker, match.edition, blocked);
}

} // namespace

Json EndMatch(Request& request) {
    const Match match = MyMatch(request);
    EndFor(request, match, true);
    return {{"matchId", match.id}};
}

void EndMatchesWith(Request& request, const std::string& otherId) {
    const std::vector<Row> rows =
        request.database.Query("SELECT id, owner, guest FROM matches WHERE edition = ?1 AND NOT ended AND "
                               "((owner = ?2 AND guest = ?3) OR (owner = ?3 AND guest = ?2))",
                               {Segment(request.edition), request.playerId, otherId});
    for (const Row& row : rows)
        EndFor(request, {.id = row.Text(0), .ownerId = row.Text(1), .guestId = row.Text(2), .edition = request.edition},
               false);
}

/// A friendly match that is too old to be saved any more, and for which nobody was paid, can never finish: the stakes
/// that it took go back.
void ReturnStakesOfUnfinished(World& world, Time before) {
    const auto rows =
        world.database.Query("SELECT owner, guest, owner_stake, guest_stake FROM matches WHERE created < ? "
                             "AND friendly AND owner_results = '[]' AND guest_results = '[]'",
                             {before});
    // A member who has deleted their account since has no wallet to take it back.
    for (const Row& row : rows)
        for (const int member : {0, 1})
            if (row.Int(2 + member) == kStakeTaken &&
                world.database.First("SELECT 1 FROM players WHERE id = ?", {row.Text(member)}))
                Wallet(world.database, row.Text(member), world.Now())
                    .Credit(world.config.friendlyTable.stake, "Friendly match not played out");
}

void DeleteOldMatches(World& world) {
    const Time before = world.Now() - kMatchLifetime;
    ReturnStakesOfUnfinished(world, before);
    world.database.Run("DELETE FROM matches WHERE created < ?", {before});
    world.referee.Forget(before);
}

namespace {

/// A match older than a day is too old to be saved: the referee follows it no more after a restart, and the sweep
/// deletes it. A claim names its match; one that does not, as from an app of an earlier release, closes the latest
/// match of the two.
std::optional<Row> ClaimedMatch(Request& request, const std::string& opponentId, const std::string& matchId) {
    const auto row = request.database.First(
        "SELECT id, owner = ?2, created, owner_results, guest_results, ended, friendly, "
        "CASE WHEN owner = ?2 THEN owner_stake ELSE guest_stake END FROM matches "
        "WHERE edition = ?1 AND ((owner = ?2 AND guest = ?3) OR (owner = ?3 AND guest = ?2)) AND created >= ?4 "
        "AND ?5 IN ('', id) ORDER BY number DESC LIMIT 1",
        {Segment(request.edition), request.playerId, opponentId, request.now - kMatchLifetime, matchId});
    RefuseUnless(row.has_value(), "NO_SUCH_MATCH");
    return row;
}

} // namespace

Json Told(const GameOutcome& game) {
    return {{"result", game.won     ? "won"
                       : game.drawn ? "drawn"
                                    : "lost"},
            {"points", game.points},
            {"foePoints", game.foePoints}};
}

HostedMatch ClaimedHostedMatch(Request& request, const std::string& opponentId, const std::string& matchId) {
    const auto row = ClaimedMatch(request, opponentId, matchId);
    const bool isOwner = row->Int(1) != 0;
    return {.friendly = row->Int(6) != 0,
            .staked = row->Int(7) == kStakeTaken,
            .gamesSaved = ResultList(row->Text(isOwner ? 3 : 4)).size()};
}

/// The one game of a match that the server did not follow, as one that began before the server's referee did: the
/// claim stands, but for a win in a game that the other has already reported won, and the two scores mirror.
GameOutcome UnfollowedGame(const Json& theirs, GameOutcome claim) {
    if (!theirs.empty()) {
        const GameOutcome other = Read(theirs.front());
        claim = {.won = claim.won && !other.won, .points = other.foePoints, .foePoints = other.points};
    }
    claim.drawn = LooksDrawn(claim);
    return claim;
}

/// Refuses the claim of a game that is not there to save: none yet (`first`), or none after the member's saved games,
/// in which case the refusal tells them how the latest of those went, as when the server paid it while their app was
/// closed.
void RefuseUnlessThere(bool there, const char* first, const Json& saved) {
    if (there)
        return;
    if (saved.empty())
        throw Refusal(first);
    throw Refusal("ALREADY_SAVED", Dump({{"outcome", Told(Read(saved.back()))}}));
}

GameOutcome SaveHostedGame(Request& request, const std::string& opponentId, const std::string& claimedId,
                           const GameOutcome& claim) {
    const auto row = ClaimedMatch(request, opponentId, claimedId);
    const bool isOwner = row->Int(1) != 0;
    const Time created = row->Number(2);
    const std::string matchId = row->Text(0);
    Json mine = ResultList(row->Text(isOwner ? 3 : 4));

    // However it is told, a game takes its time: this many could have ended by now.
    const Time shortest = request.config.editions.at(request.edition).shortestMatch;
    const Time gamesInTheTime = shortest > 0 && request.now >= created ? (request.now - created) / shortest : 1;
    const std::size_t game = mine.size();
    RefuseUnlessThere(static_cast<Time>(game) < gamesInTheTime, "MATCH_TOO_SHORT", mine);
    // Nor do a player's games go faster for being played in many matches at once: each saved game takes a shortest
    // match of its own, after the player's game saved before it.
    Time& gamesUntil = request.MyProgress().onlineGamesUntil;
    const Time gameEnds = std::max(gamesUntil, created + static_cast<Time>(game) * shortest) + shortest;
    RefuseUnless(shortest <= 0 || gameEnds <= request.now || request.now < created, "MATCH_TOO_SHORT");
    GameOutcome outcome;
    if (!request.world.referee.Inputs(matchId)) {
        RefuseUnlessThere(game == 0, "ALREADY_SAVED", mine);
        outcome = UnfollowedGame(ResultList(row->Text(isOwner ? 4 : 3)), claim);
    } else {
        // Only the referee's count of a game that it saw end pays, whatever the claim, and whoever's throw it awaits.
        const std::optional<RefereedGame> counted = request.world.referee.Game(matchId, game);
        // A further game in play is not over, however many were saved before it: an app that took it for saved would
        // end the match, and lose the game.
        RefuseUnless(counted || request.world.referee.GameInPlay(matchId) != game, "MATCH_NOT_OVER");
        RefuseUnlessThere(counted.has_value(), "MATCH_NOT_OVER", mine);
        const Side side = isOwner ? Side::Player : Side::Foe;
        outcome = {.won = counted->winner == (isOwner ? Seat::Owner : Seat::Guest),
                   .points = counted->points[side],
                   .foePoints = counted->points[Other(side)],
                   .scopeTaken = counted->scopas[side],
                   .scopeReceived = counted->scopas[Other(side)],
                   .drawn = !counted->winner.has_value()};
    }
    if (shortest > 0 && request.now >= created)
        gamesUntil = gameEnds;
    mine.push_back(Written(outcome));
    if (isOwner)
        request.database.Run("UPDATE matches SET owner_results = ? WHERE id = ?", {mine.dump(), matchId});
    else
        request.database.Run("UPDATE matches SET guest_results = ? WHERE id = ?", {mine.dump(), matchId});
    return outcome;
}

} // namespace server
