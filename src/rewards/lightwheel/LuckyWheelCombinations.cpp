/*
 * Holds the lamp layouts as constant tables and hands them out by level. As the level rises, the
 * low kinds disappear and kind 4 takes more of the 18 lamps: 1, 2, 3 and finally 6.
 */
#include "rewards/lightwheel/LuckyWheelCombinations.h"

#include "foundation/util/Util.h"

namespace LuckyWheelCombinations {
namespace {

// Every row holds kinds 0 to 4 on 6, 5, 4, 2 and 1 lamps; only the order differs.
constexpr std::array<Layout, 11> kLevel1{{
    {2, 1, 0, 3, 0, 2, 1, 2, 0, 1, 4, 0, 0, 3, 1, 2, 1, 0},
    {3, 1, 2, 1, 0, 2, 1, 0, 3, 0, 2, 1, 2, 0, 1, 4, 0, 0},
    {1, 4, 1, 0, 3, 0, 2, 1, 2, 0, 1, 3, 0, 1, 2, 0, 2, 0},
    {0, 4, 1, 2, 0, 0, 3, 1, 2, 0, 1, 3, 0, 1, 2, 0, 2, 1},
    {0, 4, 0, 1, 2, 0, 3, 0, 0, 1, 3, 2, 1, 1, 2, 0, 2, 1},
    {3, 0, 0, 4, 1, 0, 0, 3, 1, 1, 2, 0, 2, 1, 0, 2, 1, 2},
    {4, 0, 3, 1, 2, 0, 3, 1, 2, 0, 0, 1, 0, 2, 0, 1, 2, 1},
    {3, 1, 0, 2, 1, 0, 0, 3, 1, 0, 2, 0, 2, 1, 0, 4, 1, 2},
    {1, 0, 2, 0, 2, 1, 0, 4, 1, 2, 3, 1, 0, 2, 1, 0, 0, 3},
    {0, 0, 4, 1, 1, 3, 0, 2, 0, 1, 2, 1, 0, 3, 1, 2, 0, 2},
    {1, 1, 3, 0, 0, 4, 1, 0, 3, 0, 2, 1, 2, 0, 1, 2, 0, 2},
}};

// Kind 0 is gone. Most rows hold kinds 1 to 4 on 7, 5, 4 and 2 lamps, but the sixth and eighth
// hold them on 8, 3, 5 and 2.
constexpr std::array<Layout, 11> kLevel2{{
    {1, 4, 1, 2, 1, 3, 1, 4, 2, 1, 3, 1, 2, 3, 1, 2, 3, 2},
    {4, 2, 1, 3, 1, 1, 2, 4, 1, 2, 1, 3, 1, 2, 3, 1, 3, 2},
    {4, 1, 1, 3, 1, 1, 2, 4, 1, 3, 2, 2, 1, 3, 1, 2, 3, 2},
    {3, 1, 2, 4, 1, 2, 2, 3, 1, 1, 2, 4, 1, 2, 3, 1, 3, 1},
    {2, 4, 1, 1, 3, 1, 2, 3, 1, 4, 2, 1, 3, 1, 1, 2, 3, 2},
    {1, 4, 1, 1, 3, 3, 1, 1, 2, 4, 2, 1, 3, 1, 1, 3, 2, 3},
    {3, 1, 2, 4, 2, 1, 3, 1, 1, 3, 1, 2, 4, 1, 3, 1, 2, 2},
    {3, 1, 1, 2, 4, 2, 1, 3, 1, 1, 3, 2, 3, 1, 4, 1, 1, 3},
    {2, 1, 3, 1, 2, 3, 1, 2, 3, 2, 1, 4, 1, 2, 1, 3, 1, 4},
    {2, 2, 1, 3, 1, 4, 2, 1, 3, 1, 1, 3, 1, 2, 4, 2, 3, 1},
    {1, 2, 4, 1, 3, 2, 2, 1, 3, 1, 2, 3, 2, 4, 1, 1, 3, 1},
}};

// Kinds 2, 3 and 4 take 9, 6 and 3 lamps in each row.
constexpr std::array<Layout, 4> kLevel3{{
    {2, 2, 4, 2, 3, 4, 2, 2, 3, 3, 2, 2, 4, 2, 3, 2, 3, 3},
    {2, 3, 4, 2, 3, 2, 2, 3, 2, 3, 2, 4, 3, 2, 2, 4, 2, 3},
    {4, 2, 3, 2, 3, 2, 2, 4, 2, 2, 4, 3, 2, 3, 2, 3, 2, 3},
    {3, 3, 2, 3, 2, 4, 2, 2, 3, 2, 2, 4, 2, 3, 2, 3, 4, 2},
}};

constexpr std::array<Layout, 1> kLevel4{{
    {3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4},
}};

} // namespace

std::span<const Layout> LayoutsOf(int level) {
    // The tables must stand in the order of the levels, as level 4 reads index 3.
    constexpr std::array<std::span<const Layout>, kLevels> kAll{kLevel1, kLevel2, kLevel3, kLevel4};
    return level >= 1 && level <= kLevels ? kAll[static_cast<std::size_t>(level - 1)] : std::span<const Layout>();
}

Layout ChooseList(int level) {
    return Util::GetRandomItem(LayoutsOf(level));
}

} // namespace LuckyWheelCombinations
