#include "server/economy/Results.h"

#include "server/core/Dispatcher.h"
#include "server/core/Events.h"
#include "server/core/World.h"
#include "server/economy/Levels.h"
#include "server/economy/Tables.h"
#include "server/online/Matches.h"
#include "server/social/Contacts.h"
#include "server/social/Leaderboards.h"
#include "server/store/Players.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace server {
namespace {

constexpr int kOnlineLevel = 4;
/// The claim's attribute that names its match.
constexpr const char* kMatchIdKey = "MATCH_ID";
constexpr std::size_t kResultsRemembered = 5;

/// The app's account of a match, cut down to what a match can give.
struct Result {
    bool online = false;
    bool won = false;
    bool drawn = false; ///< Neither side won: a Briscola match of 60 to 60.
    int points = 0;
    int foePoints = 0;
    int margin = 0;
    int experience = 0;
    int scopeTaken = 0;
    int scopeReceived = 0;
    bool settebello = false;
};

Result ReadResult(const Request& request) {
    const EditionRules& rules = request.config.editions.at(request.edition);
    const auto atMost = [&](const char* key, int bound) { return std::min(request.data.CountOr(key, 0), bound); };
    return {.online = request.data.CountOr("LEV", 0) == kOnlineLevel,
            .won = request.data.Count("WON") == 1,
            .points = atMost("PLY_SCORE", rules.maxPoints),
            .foePoints = atMost("OPP_SCORE", rules.maxPoints),
            .margin = atMost("SCORE", rules.maxPoints),
            .experience = request.data.CountOr("SCORE_EXPERIENCE", 0),
            // Each scopa is a point of its taker's, so a match's count is bounded by its points.
            .scopeTaken = atMost("SCOPATAKEN", rules.maxPoints),
            .scopeReceived = atMost("SCOPARECEIVED", rules.maxPoints),
            .settebello = atMost("SETTEBELLO", 1) == 1};
}

bool IsDrawn(const Result& result) {
    return !result.won && result.points > 0 && result.points == result.foePoints;
}

/// The app claims no experience for a draw, which would make it worth less than a narrow loss: a draw is paid as a
/// loss by the same points.
void ReadDraw(const Request& request, Result& result) {
    result.drawn = IsDrawn(result);
    if (!result.drawn)
        return;
    const EditionRules& rules = request.config.editions.at(request.edition);
    result.experience =
        std::max(result.experience, request.config.loseRate * result.points / rules.pointsPerExperienceRate);
}

/// Cuts the margin and the experience to what the result, as the server counts it, can give.
void CutToOutcome(const Request& request, Result& result) {
    const Config& config = request.config;
    const EditionRules& rules = config.editions.at(request.edition);
    const int rate = result.won ? config.winRate : config.loseRate;
    const int mostExperience = std::max(rate * rules.maxPoints / rules.pointsPerExperienceRate, config.leastExperience);
    result.margin = result.won ? result.margin : 0;
    result.experience = std::min(result.experience, mostExperience);
}

/// The match that the stake or the selector opened at the table is saved once, and not before it could have ended.
void CloseOpenedMatch(Request& request, const Table& table) {
    Time& openedAt = request.MyProgress().tables[table.code].openedAt;
    RefuseUnless(openedAt != 0, "MATCH_NOT_OPENED");
    // A clock that was put back since the opening cannot tell how long the match took.
    const Time elapsed = request.now - openedAt;
    RefuseUnless(elapsed < 0 || elapsed >= request.config.editions.at(request.edition).shortestMatch,
                 "MATCH_TOO_SHORT");
    openedAt = 0;
}

void UseUpStake(Request& request, const Table& table) {
    const bool paid = std::exchange(request.MyProgress().tables[table.code].stakePaid, false);
    RefuseUnless(paid || table.stake == Amount{}, "STAKE_NOT_PAID");
}

Json FortuneCookie(const Request& request) {
    const Json& cookies = *request.config.fortuneCookies;
    const int index = request.Draw(static_cast<int>(cookies.size()));
    Json cookie = cookies.at(static_cast<std::size_t>(index));
    cookie["id"] = std::to_string(index + 1);
    return cookie;
}

Amount SettleAtTable(Request& request, Result& result, Json& scriptData) {
    const Table& table = OpenTable(request, request.data.Text("TABLE_TYPE"));
    CloseOpenedMatch(request, table);
    UseUpStake(request, table);
    ReadDraw(request, result);
    // Nobody won the stake of a drawn match, so it goes back to the player.
    if (result.drawn && table.stake != Amount{}) {
        request.wallet.Credit(table.stake, "Stake back at " + table.code);
        scriptData["stakeBack"] = {{"currency1", table.stake.coins}, {"currency2", table.stake.gems}};
    }
    const int drawnRow = std::exchange(request.MyProgress().tables[table.code].drawnRow, -1);
    if (const Table* unlocked = CountMatch(request, table))
        scriptData["TABLE_UNLOCKED"] = unlocked->code;
    if (!result.won)
        return {};
    if (table.fortuneCookie)
        scriptData["cookie"] = FortuneCookie(request);
    return WinPrize(request.config, table, drawnRow);
}

Amount SettleOnline(Request& request, Result& result, Json& scriptData) {
    const Config& config = request.config;
    const std::string opponent = request.data.TextOr("OPP_ID", "");
    // Matches are told apart by their id: the latest match of the two is only that of a claim that names none.
    const std::string matchId = request.data.TextOr(kMatchIdKey, "");
    // What the match was is the server's to say. Its first game was staked at the caller's first throw, unless they
    // had not paid by then; a further game is staked with a stake paid since.
    const HostedMatch match = ClaimedHostedMatch(request, opponent, matchId);
    const bool friendly = match.friendly;
    if (friendly && match.gamesSaved == 0)
        RefuseUnless(match.staked, "STAKE_NOT_PAID");
    else if (friendly)
        UseUpStake(request, config.friendlyTable);
    // The referee's count, whatever the claim: the winner, the points and their margin, the scope, and the experience
    // that the app gives for them.
    const EditionRules& rules = config.editions.at(request.edition);
    const GameOutcome outcome = SaveHostedGame(
        request, opponent, matchId, {.won = result.won, .points = result.points, .foePoints = result.foePoints});
    result.won = outcome.won;
    result.points = std::min(outcome.points, rules.maxPoints);
    result.foePoints = std::min(outcome.foePoints, rules.maxPoints);
    result.margin = outcome.won ? result.points - result.foePoints : 0;
    result.scopeTaken = std::min(outcome.scopeTaken, rules.maxPoints);
    result.scopeReceived = std::min(outcome.scopeReceived, rules.maxPoints);
    // A game lost by leaving it at level points is no draw.
    result.drawn = outcome.drawn;
    scriptData["outcome"] =
        Told({.won = result.won, .points = result.points, .foePoints = result.foePoints, .drawn = result.drawn});
    const int rate = outcome.won ? config.winRate : config.loseRate;
    const int experience = rate * result.points / rules.pointsPerExperienceRate;
    result.experience = experience > 0 ? experience : config.leastExperience;
    RememberOpponent(request, opponent);
    // As at a table, nobody won the stake of a drawn friendly game, which was paid before it was saved. Nor is the
    // stake of a further game won: it is used up only when its member saves the game, so that one who would save only
    // a game that they won could not lose it.
    const Amount stake = config.friendlyTable.stake;
    const bool further = friendly && match.gamesSaved > 0;
    if (friendly && (result.drawn || further) && stake != Amount{}) {
        request.wallet.Credit(stake, "Stake back at " + config.friendlyTable.code);
        scriptData["stakeBack"] = {{"currency1", stake.coins}, {"currency2", stake.gems}};
    }
    if (!result.won)
        return {config.onlineLoss};
    if (further)
        return {};
    return friendly ? config.friendlyTable.prize : Amount{config.onlineWin};
}

void Count(Statistics& statistics, const Result& result, Time now) {
    ++statistics.played;
    statistics.won += result.won ? 1 : 0;
    statistics.scopeTaken += result.scopeTaken;
    statistics.scopeReceived += result.scopeReceived;
    statistics.settebelli += result.settebello ? 1 : 0;
    statistics.bestPoints = std::max(statistics.bestPoints, result.points);
    if (std::exchange(statistics.lastDay, DayNumber(now)) != DayNumber(now))
        ++statistics.daysPlayed;
    statistics.lastResults.push_back(result.won ? Outcome::Won : result.drawn ? Outcome::Drawn : Outcome::Lost);
    if (statistics.lastResults.size() > kResultsRemembered)
        statistics.lastResults.erase(statistics.lastResults.begin());
}

void Pay(Request& request, Amount prize, int experience, const char* reason, Json& scriptData) {
    request.wallet.Credit(prize, reason);
    scriptData["currency1"] = prize.coins;
    scriptData["currency2"] = prize.gems;
    scriptData["experience"] = experience;
    GainExperience(request, experience, scriptData);
    AddToGlobalBoard(request, experience);
}

} // namespace

Json SaveMatch(Request& request) {
    Result result = ReadResult(request);
    Json scriptData = Json::object();
    const Amount prize =
        result.online ? SettleOnline(request, result, scriptData) : SettleAtTable(request, result, scriptData);
    CutToOutcome(request, result);
    Pay(request, prize, result.experience, "Match", scriptData);
    AddToMonthlyBoard(request, result.online, result.margin);

    Progress& progress = request.MyProgress();
    Count(progress.statistics, result, request.now);
    progress.multipliableCoins = result.won ? prize.coins : 0;
    progress.multipliableExperience = result.won ? result.experience : 0;
    return ScriptData(std::move(scriptData));
}

Json MultiplyLastMatch(Request& request) {
    Progress& progress = request.MyProgress();
    const std::int64_t extraShares = std::max(request.config.multiplier - 1, 0);
    const std::int64_t mostCoins = extraShares * std::exchange(progress.multipliableCoins, 0);
    const std::int64_t mostExperience = extraShares * std::exchange(progress.multipliableExperience, 0);
    const int coins = request.data.Count("COINS");
    const int experience = request.data.Count("EXPERIENCE");
    RefuseUnless(mostCoins > 0 || mostExperience > 0, "NOT_EARNED");
    RefuseUnless(coins <= mostCoins && experience <= mostExperience, "WRONG_AMOUNT");

    Json scriptData = Json::object();
    Pay(request, {coins}, experience, "Multiplier", scriptData);
    return ScriptData(std::move(scriptData));
}

namespace {

/// The member's own claim, made by the server: its figures do not count, the referee's do. The member's apps that are
/// running are told what it paid and how the game went, as the answer to their own claim would have told them.
Json PayUnclaimedGame(Request& request) {
    Json answer = SaveMatch(request);
    Json paid = answer.value("scriptData", Json::object());
    paid["matchId"] = request.data.Text(kMatchIdKey);
    const std::string opponentId = request.data.Text("OPP_ID");
    // The opponent may have deleted their account since.
    const std::string name =
        PlayerExists(request.database, opponentId) ? LoadProfile(request.database, opponentId).name : "";
    paid["opponent"] = {{"id", opponentId}, {"name", name}};
    request.world.events.Send(request.playerId, request.edition, MakeEvent("match", "GAME_PAID", std::move(paid)));
    return answer;
}

} // namespace

void PayUnclaimedGames(World& world) {
    const Time now = world.Now();
    const Time after = world.config.unclaimedGamePaidAfter;
    // No game ends before its match was created. The games paid to each member are counted in the database, since
    // most matches owe nobody anything.
    const std::vector<Row> matches = world.database.Query(
        "SELECT id, edition, owner, guest, CASE WHEN json_valid(owner_results) THEN json_array_length(owner_results) "
        "ELSE 0 END, CASE WHEN json_valid(guest_results) THEN json_array_length(guest_results) ELSE 0 END "
        "FROM matches WHERE created <= ? ORDER BY number",
        {now - after});
    for (const Row& match : matches) {
        const std::optional<Edition> edition = EditionOfSegment(match.Text(1));
        if (!edition)
            continue;
        for (const Seat seat : {Seat::Owner, Seat::Guest}) {
            const bool isOwner = seat == Seat::Owner;
            const std::optional<RefereedGame> game =
                world.referee.Game(match.Text(0), static_cast<std::size_t>(match.Number(isOwner ? 4 : 5)));
            // A member who lost the game by leaving it, or by breaking the rules, has nothing to be paid; the other's
            // win settles it.
            if (!game || now < game->endedAt + after || (game->forfeited && game->winner != seat))
                continue;
            const std::string memberId = match.Text(isOwner ? 2 : 3);
            const std::string otherId = match.Text(isOwner ? 3 : 2);
            // Nor is a member who has deleted their account since.
            if (!world.database.First("SELECT 1 FROM players WHERE id = ?", {memberId}))
                continue;
            const Json claim = {{"LEV", kOnlineLevel}, {"OPP_ID", otherId}, {kMatchIdKey, match.Text(0)}, {"WON", 0}};
            DispatchForPlayer(world, memberId, *edition, PayUnclaimedGame, claim);
        }
    }
}

} // namespace server
