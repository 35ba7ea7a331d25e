/*
 * Reads a server's answer to an online claim into a game result, or into nothing when it holds no
 * outcome with a known result.
 */
#include "backend/contract/records/LevelupData.h"

std::optional<GameResultData> CountedOf(const BCGSData& scriptData) {
    const std::optional<BCGSData> outcome = scriptData.GetBCGSData("outcome");
    if (!outcome)
        return std::nullopt;
    const std::string told = outcome->GetString("result");
    // Only these three words pass, so the choice below can take whatever is neither won nor drawn
    // as lost.
    if (told != "won" && told != "drawn" && told != "lost")
        return std::nullopt;
    return GameResultData{.result = told == "won"     ? GameResult::Win
                                    : told == "drawn" ? GameResult::Tie
                                                      : GameResult::Lost,
                          .playerPoints = outcome->GetInt("points").value_or(0),
                          .foePoints = outcome->GetInt("foePoints").value_or(0),
                          .coins = scriptData.GetInt("currency1").value_or(0),
                          .experience = scriptData.GetInt("experience").value_or(0)};
}
