/*
 * Keeps running scores in one table, a row for each player and board, and reads them back as board
 * tops and ranks. A board exists only as its text key, and the monthly keys carry the month, so a
 * new month starts empty without anything being reset. Current ranks are counted from the scores
 * when needed; the one rank stored is that from before the player's latest addition.
 */
#include "server/social/Leaderboards.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int kMaxEntries = 100;
constexpr std::size_t kMaxBoards = 8;
constexpr std::string_view kGlobalPrefix = "GLDRBRD.SEGMENT.";

std::string MonthlyBoard(const Request& request, bool online) {
    return fmt::format("MLDRBRD.LEV.{}.SEGMENT.{}.YEAR_MONTH.{}", online ? 4 : 0, Segment(request.edition),
                       YearMonth(request.now));
}

std::optional<Row> MyEntry(Request& request, const std::string& board) {
    return request.database.First("SELECT score, previous_rank FROM scores WHERE player = ? AND board = ?",
                                  {request.playerId, board});
}

// One more than the number of strictly higher scores: among 90, 70, 70 and 50, a score of 70 ranks
// 2 and 50 ranks 4. A count gives a row even for an empty board, so there is a result to read.
int RankOf(Database& database, const std::string& board, std::int64_t score) {
    return database.First("SELECT count(*) + 1 FROM scores WHERE board = ? AND score > ?", {board, score})->Int(0);
}

// The first score makes the row and later ones add to it, while the previous rank is replaced each
// time.
void Add(Request& request, const std::string& board, int points, int previousRank) {
    request.database.Run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT DO UPDATE SET score = score + ?3, previous_rank = ?4",
                         {request.playerId, board, points, previousRank});
}

} // namespace

void AddToGlobalBoard(Request& request, int experience) {
    if (experience > 0)
        Add(request, std::string(kGlobalPrefix) + Segment(request.edition), experience, 0);
}

void AddToMonthlyBoard(Request& request, bool online, int margin) {
    if (margin == 0)
        return;
    const std::string board = MonthlyBoard(request, online);
    // Only the online board shows who is rising, and a rank is costly to count.
    const std::optional<Row> entry = online ? MyEntry(request, board) : std::nullopt;
    // The rank is counted before the margin is added, since afterwards it would be the new one.
    // Zero stands for no earlier rank: a first score this month, or the board against the
    // computer.
    Add(request, board, margin, entry ? RankOf(request.database, board, entry->Number(0)) : 0);
}

std::optional<int> PreviousOnlineRank(Request& request) {
    const std::optional<Row> entry = MyEntry(request, MonthlyBoard(request, true));
    return entry && entry->Int(1) > 0 ? std::optional(entry->Int(1)) : std::nullopt;
}

Json BoardTop(Request& request) {
    // The left join keeps players without progress in this edition, who show level 1.
    const std::vector<Row> rows = request.database.Query(
        "SELECT id, name, score, previous_rank, coalesce(level, 1) FROM scores JOIN players ON id = scores.player "
        "LEFT JOIN progress ON progress.player = id AND edition = ? WHERE board = ? ORDER BY score DESC LIMIT ?",
        {Segment(request.edition), request.data.Text("leaderboardShortCode"),
         std::min(request.data.CountOr("entryCount", kMaxEntries), kMaxEntries)});

    Json entries = Json::array();
    Json previousRanks = Json::object();
    std::size_t rank = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Rows come from the top in falling order, so the position gives the same shared ranks as
        // RankOf: 90, 70, 70, 50 become 1, 2, 2, 4.
        if (i > 0 && row.Number(2) < rows[i - 1].Number(2))
            rank = i + 1;
        entries.push_back({{"userId", row.Text(0)},
                           {"userName", row.Text(1)},
                           {"rank", rank},
                           {"SCORE", row.Number(2)},
                           {"STATUS", row.Int(4)}});
        if (row.Int(3) > 0)
            previousRanks[row.Text(0)] = row.Int(3);
    }
    return {{"data", std::move(entries)}, {"scriptData", {{"ldrbrdVar", std::move(previousRanks)}}}};
}

Json BoardPositions(Request& request) {
    Json positions = Json::object();
    // Boards on which the player has no score are left out of the answer.
    for (const std::string& board : request.data.Texts("leaderboards", kMaxBoards))
        if (const std::optional<Row> entry = MyEntry(request, board))
            positions[board] = {{board.starts_with(kGlobalPrefix) ? "SCORE_EXPERIENCE" : "SCORE", entry->Number(0)},
                                {"rank", RankOf(request.database, board, entry->Number(0))}};
    return positions;
}

} // namespace server
