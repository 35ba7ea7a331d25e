#pragma once

#include <string>

namespace ComputerLevel {

/// The level that the computer plays at on the current table. A premium table may seat the expert instead of
/// `selectedLevel`, and always does when the tuning gives it no chance of its own.
int AtCurrentTable(int selectedLevel);

/// In capitals, in the current language; "" for a level that has no name.
std::string Name(int level);

} // namespace ComputerLevel
