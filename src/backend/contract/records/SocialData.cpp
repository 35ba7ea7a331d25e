/*
 * Picks rows from the end of lists.
 */
#include "backend/contract/records/SocialData.h"

#include <algorithm>

std::vector<LobbyData> LobbyListData::GetRecentLobbies() const {
    constexpr std::ptrdiff_t kRecentLobbies = 10;
    // Of 25 lobbies, indexes 15 to 24 are copied; of 4, all.
    return {lobbies.end() - std::min(std::ssize(lobbies), kRecentLobbies), lobbies.end()};
}

LeaderboardEntryData UserLeaderboardData::GetMultiplayerData() const {
    return entries.empty() ? LeaderboardEntryData() : entries.back();
}
