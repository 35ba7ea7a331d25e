/*
 * Works out how strong the computer plays, and what that strength is called. Recent results choose
 * a difficulty, while the current table can override a selected level with the expert.
 */
#include "cardtable/players/ComputerLevel.h"

#include "cardtable/players/IPlayer.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "foundation/text/Lang.h"

#include <algorithm>

namespace ComputerLevel {

int DifficultyAfter(std::string_view results, const std::array<int, 4>& byWins) {
    const auto wins = std::ranges::count(results, '1');
    // "101" has two wins and gives `byWins[2]`; four or more wins run past the table and give the
    // hardest.
    return wins < std::ssize(byWins) ? byWins[wins] : kHardestDifficulty;
}

int AtCurrentTable(int selectedLevel, const ExpertChances& chances) {
    if (Shared::CGlobals::IsFreeTable())
        return selectedLevel;
    const auto chance = chances.find(Shared::CGlobals::TYPE_TABLE_SINGLE);
    // A table without an entry seats the expert without drawing a random number.
    const bool seatsExpert = chance == chances.end() || engine::Random::Range(0, 100) < chance->second;
    return seatsExpert ? IPlayer::LEVEL_HIGH : selectedLevel;
}

std::string Name(int level) {
    switch (level) {
    case IPlayer::LEVEL_LOW: return engine::Text::Upper(Lang::_L("Beginner"));
    case IPlayer::LEVEL_MED: return engine::Text::Upper(Lang::_L("Intermediate"));
    case IPlayer::LEVEL_HIGH: return engine::Text::Upper(Lang::_L("Expert"));
    default: return "";
    }
}

} // namespace ComputerLevel
