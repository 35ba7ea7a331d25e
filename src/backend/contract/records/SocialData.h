#pragma once

#include "foundation/records/BackendData.h"

#include <string>
#include <vector>

/// The outcome of adding a player to the favourites or the blocked list.
struct OpponentNewStatusData : BackendData {
    bool isOverLimit = false; ///< The list was full, so the player was not added.
};

/// One open table of the online lobby.
struct LobbyData {
    std::string id;
    std::string user; ///< The owner's user name.
    std::string profileId;
    std::string avatar;
    std::string frame;
    int userLevel = 0;
    bool chat = false;
    std::string displayName;
    std::string facebookId;
};

struct LobbyListData : BackendData {
    std::vector<LobbyData> lobbies;

    /// The last ten, in the list's order.
    std::vector<LobbyData> GetRecentLobbies() const;
};

/// One row of a leaderboard, ready to show.
struct LeaderboardEntryData {
    std::string position; ///< The rank, or "NC" for none.
    std::string level;
    std::string username;
    std::string points;
    int trend = 0; ///< 1 is up or new, 0 unchanged or unranked, -1 down.
};

/// This month's online leaderboard.
struct LeaderboardData : BackendData {
    std::vector<LeaderboardEntryData> entries;
};

/// The player's own rows: the global board if they are on it, then this month's two boards.
struct UserLeaderboardData : BackendData {
    std::vector<LeaderboardEntryData> entries;

    /// The row of the monthly online board; an empty row when there are none.
    LeaderboardEntryData GetMultiplayerData() const;
};
