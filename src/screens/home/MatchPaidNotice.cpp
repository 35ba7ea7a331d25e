/*
 * Builds the notice as a list of sentences joined by spaces: first the result with its points,
 * then either the remark for a game paid before or what this one gave. Missing numbers count as
 * zero, and an unknown result falls back to PAID_SAVED.
 */
#include "screens/home/MatchPaidNotice.h"

#include "engine/core/Text.h"
#include "engine/system/Localization.h"
#include "foundation/text/Lang.h"

#include <vector>

std::string MatchPaidText(const BCGSData& told, const std::string& opponentName, bool paidNow) {
    const BCGSData outcome = told.GetBCGSData("outcome").value_or(BCGSData());
    const std::string result = outcome.GetString("result");
    // The name is escaped because the text is markup. Without a name the whole phrase is left out.
    const std::string against =
        opponentName.empty() ? "" : Lang::_L("PAID_AGAINST", {"[%name]", engine::Markup::Escape(opponentName)});
    const char* const key = result == "won"     ? "PAID_WON"
                            : result == "drawn" ? "PAID_DRAWN"
                            : result == "lost"  ? "PAID_LOST"
                                                : "PAID_SAVED";
    std::vector<std::string> sentences = {
        Lang::_L(key, {"[%against]", against, "[%points]", outcome.GetInt("points").value_or(0), "[%foePoints]",
                       outcome.GetInt("foePoints").value_or(0)})};
    if (!paidNow) {
        sentences.push_back(Lang::_L("ENDED_AWAY_ON_ACCOUNT"));
        return engine::Text::Join(sentences, " ");
    }
    const int coins = told.GetInt("currency1").value_or(0);
    const int experience = told.GetInt("experience").value_or(0);
    if (told.ContainsKey("stakeBack"))
        sentences.push_back(Lang::_L("ENDED_AWAY_STAKE_BACK"));
    // 50 coins and 10 experience use the prize sentence; with 0 coins only the experience is
    // named.
    sentences.push_back(
        coins > 0 ? Lang::_L("ENDED_AWAY_PRIZE", {"[%coins]", engine::Localization::Number(coins), "[%xp]", experience})
                  : Lang::_L("ENDED_AWAY_XP", {"[%xp]", experience}));
    return engine::Text::Join(sentences, " ");
}
