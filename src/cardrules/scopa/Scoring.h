#pragma once

#include "cardrules/scopa/HandState.h"
#include "cardrules/score/ScoreData.h"

namespace scopa {

/// Scores a finished hand on top of the match totals before it. A tied count gives its point to nobody.
ScoreData CheckScore(const HandState& hand, PerSide<int> previousTotals);

/// How the match stands once a side has reached the target; a tie means a play-off hand. Nothing below the target.
std::optional<GameResult> MatchResult(PerSide<int> totals, int target);

} // namespace scopa
