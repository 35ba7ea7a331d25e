/*
 * Turns the names of variants and match lengths into enum values, by exact, case-sensitive match,
 * and gives nothing for an unknown name.
 */
#include "cardrules/scopa/RuleNames.h"

#include <algorithm>
#include <array>

namespace scopa {

std::optional<TypeGame> ParseTypeGame(std::string_view name) {
    // The order must follow the values of TypeGame, because the position is cast: "Asso" at index
    // 3 becomes the enumerator with value 3.
    constexpr std::array<std::string_view, 8> kNames{"Classica", "Napola",  "Rebello",    "Asso",
                                                     "NapReb",   "AssoNap", "AssoNapReb", "AssoReb"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end())
        return std::nullopt;
    return static_cast<TypeGame>(found - kNames.begin());
}

std::optional<TypePoints> ParseTypePoints(std::string_view name) {
    if (name == "SHORT")
        return TypePoints::SHORT;
    if (name == "MIDDLE")
        return TypePoints::MIDDLE;
    if (name == "LONG")
        return TypePoints::LONG;
    return std::nullopt;
}

} // namespace scopa
