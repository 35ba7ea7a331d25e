/*
 * Keeps the recent single-player results in memory and in the preferences, and turns a text of
 * results into a difficulty.
 */
#include "cardtable/match/CGlobalsScopa.h"

#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/ComputerLevel.h"
#include "cardtable/players/IPlayer.h"
#include "engine/io/Preferences.h"
#include "foundation/log/CLog.h"

int CGlobalsScopa::GetLevel() {
    return HandleNetwork::SINGLE_PLAYER ? 0 : kOnlineLevel;
}

void CGlobalsScopa::UpdateLast_3_Match_Result(std::string_view strResult) {
    // The newest result goes in front and the oldest falls off: "1" added to "001" gives "100".
    LOCAL_LAST_3_MATCH_RESULT = std::string(strResult) + LOCAL_LAST_3_MATCH_RESULT.substr(0, 2);
    engine::Preferences::SetString("last3", LOCAL_LAST_3_MATCH_RESULT);
}

int CGlobalsScopa::RecoveryDiffucltIA_Local(std::string_view results) {
    // The result is only logged and returned; SELECTED_DIFFICULTY is left to the caller.
    const int difficulty =
        ComputerLevel::DifficultyAfter(results, {IPlayer::CASE_0, IPlayer::CASE_1, IPlayer::CASE_2, IPlayer::CASE_3});
    CLog::Log("Game", fmt::format("DIFFICULTY Level: {}", difficulty));
    return difficulty;
}
