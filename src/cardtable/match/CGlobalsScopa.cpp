#include "cardtable/match/CGlobalsScopa.h"

#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/IPlayer.h"
#include "engine/io/Preferences.h"
#include "foundation/log/CLog.h"

#include <algorithm>

int CGlobalsScopa::GetLevel() {
    return HandleNetwork::SINGLE_PLAYER ? 0 : kOnlineLevel;
}

void CGlobalsScopa::UpdateLast_3_Match_Result(std::string_view strResult) {
    LOCAL_LAST_3_MATCH_RESULT = std::string(strResult) + LOCAL_LAST_3_MATCH_RESULT.substr(0, 2);
    engine::Preferences::SetString("last3", LOCAL_LAST_3_MATCH_RESULT);
}

int CGlobalsScopa::RecoveryDiffucltIA_Local(std::string_view results) {
    constexpr int kHardest = DIFFICULTYTOAI.size();
    const std::array byWins{IPlayer::CASE_0, IPlayer::CASE_1, IPlayer::CASE_2, IPlayer::CASE_3};
    const auto wins = std::ranges::count(results, '1');
    const int difficulty = wins < std::ssize(byWins) ? byWins[wins] : kHardest;
    CLog::Log("Game", fmt::format("DIFFICULTY Level: {}", difficulty));
    return difficulty;
}
