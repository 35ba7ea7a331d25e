#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace ComputerLevel {

/// Difficulties run from 1 to this.
inline constexpr int kHardestDifficulty = 3;

/// By table, the percent chance of meeting the strongest computer.
using ExpertChances = std::map<std::string, int, std::less<>>;

/// The difficulty that `byWins` gives for the number of "1" in a text of results.
int DifficultyAfter(std::string_view results, const std::array<int, 4>& byWins);

/// The level that the computer plays at on the current table. A premium table may seat the expert instead of
/// `selectedLevel`, and always does when `chances` lacks it.
int AtCurrentTable(int selectedLevel, const ExpertChances& chances);

/// In capitals, in the current language; "" for a level that has no name.
std::string Name(int level);

} // namespace ComputerLevel
