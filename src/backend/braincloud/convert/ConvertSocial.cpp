/*
 * Reads lobbies, recent opponents, opponent groups and leaderboards. The lists of people are
 * copied entry by entry, while leaderboard rows also get a trend by comparing the present rank
 * with an earlier one. For a whole board the earlier ranks come with the reply, but for the
 * player's own rows the online one comes from the stored settings, which the account conversion
 * fills.
 */
#include "backend/braincloud/convert/BraincloudDataConverter.h"

#include "backend/braincloud/BackendDates.h"
#include "backend/braincloud/convert/ReplyReading.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"

using namespace reply;

namespace {

// Stands for an unknown earlier rank. It has to be tested for before comparing, because any real
// rank is greater and would show as falling.
constexpr int kNoPreviousRank = -1000;
constexpr int kRising = 1;

int Trend(std::int64_t rank, std::int64_t previousRank) {
    // A smaller rank is better: from 5 to 3 gives 1, from 3 to 5 gives -1, and an unchanged rank
    // gives 0.
    return rank < previousRank ? 1 : rank > previousRank ? -1 : 0;
}

LeaderboardEntryData ReadBoardRow(const LeaderboardDataResponse::Entry& entry, const BCGSData& previousRanks) {
    const std::optional<std::int64_t> rank = entry.Rank();
    const std::optional<std::int64_t> score = entry.GetNumberValue("SCORE");
    // Rank and score have no sensible default, so one bad row rejects the whole board. A missing
    // level is milder and counts as 1.
    if (!rank || !score)
        throw BCGSDataError("A leaderboard row has no readable rank or score");

    // The id links the row to the earlier ranks. A player who is not among them counts as rising.
    const std::string id = entry.UserId();
    return {.position = std::to_string(*rank),
            .level = std::to_string(entry.BaseData().GetInt("STATUS").value_or(1)),
            .username = entry.UserName(),
            .points = std::to_string(static_cast<int>(*score)),
            .trend = previousRanks.ContainsKey(id) ? Trend(*rank, RequiredNumber(previousRanks, id)) : kRising};
}

// Builds the player's row from the stored level and name; the board supplies only score and rank.
// An empty board is valid input and gives "NC" with "0" points.
LeaderboardEntryData ReadOwnRow(const BCGSData& board, std::string_view scoreKey, int previousRank) {
    const UserSettings& player = GlobalsManager::Settings();
    LeaderboardEntryData row{.position = "NC",
                             .level = std::to_string(player.UserLevel),
                             .username = player.UserName(),
                             .points = board.ContainsKey(scoreKey) ? NumberText(board, scoreKey) : "0"};
    // Without a rank the row keeps "NC" and the default trend, since there is nothing to compare.
    if (board.ContainsKey("rank")) {
        row.position = NumberText(board, "rank");
        row.trend = previousRank == kNoPreviousRank ? kRising : Trend(RequiredNumber(board, "rank"), previousRank);
    }
    return row;
}

} // namespace

LobbyListData BraincloudDataConverter::ConvertToLobbyListData(const LogEventResponse& response) {
    const BCGSData script = RequiredScriptData(response);
    LobbyListData list;
    // A missing list means no lobbies, but a list that is present and malformed throws.
    if (!script.ContainsKey("lobbies"))
        return list;
    for (const BCGSData& lobby : RequiredObjects(script, "lobbies")) {
        // Texts are taken as they come, while the level and the chat flag are required and reject
        // the whole list when missing.
        list.lobbies.push_back({.id = lobby.GetString("id"),
                                .user = lobby.GetString("user"),
                                .profileId = lobby.GetString("profileId"),
                                .avatar = lobby.GetString("avatar"),
                                .frame = lobby.GetString("frame"),
                                .userLevel = RequiredNumber(lobby, "userLevel"),
                                .chat = RequiredFlag(lobby, "chat"),
                                .displayName = lobby.GetString("displayName"),
                                .facebookId = lobby.GetString("facebookId")});
    }
    return list;
}

RecentOpponentsData BraincloudDataConverter::ConvertToRecentOpponentsData(const LogEventResponse& response) {
    RecentOpponentsData recent;
    // Unlike the lobbies, this list is required. The level is already text here and is copied
    // without conversion.
    for (const BCGSData& game : RequiredObjects(RequiredScriptData(response), "lastGames")) {
        recent.Add({.id = game.GetString("OPP_ID"),
                    .username = game.GetString("OPP_USERNAME"),
                    .avatar = game.GetString("OPP_AVATAR"),
                    .frame = game.GetString("OPP_FRAME"),
                    .level = game.GetString("OPP_LEVEL"),
                    .facebookId = game.GetString("OPP_FACEBOOKID")});
    }
    return recent;
}

OpponentGroupData BraincloudDataConverter::ConvertToOpponentGroupData(const LogEventResponse& response,
                                                                      std::string_view listName) {
    OpponentGroupData group;
    // The caller names the list, so one conversion serves several groups of the same shape. A
    // missing level becomes an empty text, whereas a missing "online" flag throws.
    for (const BCGSData& player : RequiredObjects(RequiredScriptData(response), listName)) {
        group.Add({.id = player.GetString("playerId"),
                   .username = player.GetString("userName"),
                   .avatar = player.GetString("avatarName"),
                   .frame = player.GetString("frameName"),
                   .level = NumberText(player, "userLevel"),
                   .facebookId = player.GetString("facebookId"),
                   .pictureUrl = player.GetString("pictureUrl"),
                   .online = RequiredFlag(player, "online")});
    }
    return group;
}

LeaderboardData BraincloudDataConverter::ConvertToLeaderboardData(const LeaderboardDataResponse& response) {
    // `Data` forgives a missing list and stray elements, which a whole board must not have.
    RequiredObjects(response.BaseData(), "data");
    // Earlier ranks are optional at both levels. Without them the map is empty and every row
    // counts as rising.
    const BCGSData previousRanks =
        response.ScriptData().value_or(BCGSData()).GetBCGSData("ldrbrdVar").value_or(BCGSData());

    LeaderboardData board;
    for (const LeaderboardDataResponse::Entry& entry : response.Data())
        board.entries.push_back(ReadBoardRow(entry, previousRanks));
    return board;
}

UserLeaderboardData
BraincloudDataConverter::ConvertToLeaderBoardEntriesData(const GetLeaderboardEntriesResponse& response) {
    const auto monthly = [&response](MonthlyBoard board) {
        // A board that the reply lacks becomes an empty object, so its row still appears, unranked
        // and with "0" points.
        return response.BaseData().GetBCGSData(ThisMonthsBoardId(board)).value_or(BCGSData());
    };

    UserLeaderboardData rows;
    // The global row is added only when the reply has that board, so there are two or three rows.
    // The monthly ones always come last, single player before online; count from the end to find
    // them.
    if (const auto global = response.BaseData().GetBCGSData(Edition::Current().GlobalLeaderboardId()))
        rows.entries.push_back(ReadOwnRow(*global, "SCORE_EXPERIENCE", kNoPreviousRank));
    rows.entries.push_back(ReadOwnRow(monthly(MonthlyBoard::SinglePlayer), "SCORE", kNoPreviousRank));
    // The account reply must have been converted earlier for this comparison to use its previous
    // rank.
    rows.entries.push_back(
        ReadOwnRow(monthly(MonthlyBoard::Online), "SCORE", GlobalsManager::Settings().previousRankMultiplayer));
    return rows;
}
