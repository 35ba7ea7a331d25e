#pragma once

#include <array>
#include <span>

/// The fixed arrangements of the light wheel's lamps. Each level leaves out one more of the cheapest kinds.
namespace LuckyWheelCombinations {

inline constexpr int kLamps = 18;
inline constexpr int kKinds = 5;
inline constexpr int kLevels = 4;

/// The kind of each lamp, clockwise from the top.
using Layout = std::array<int, kLamps>;

/// Empty for a level outside 1 to `kLevels`.
std::span<const Layout> LayoutsOf(int level);
/// Draws one of the level's layouts. Throws for a level that has none.
Layout ChooseList(int level);

} // namespace LuckyWheelCombinations
