/*
 * Turns remote JSON into expert chances per premium table and into four difficulties. Both readers
 * take their integers from `Number`, so 7 and "7" count alike. An absent section is no error, but
 * a malformed one gives an empty optional or false.
 */
#include "cardtable/players/RemoteTuning.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace RemoteTuning {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kPremiumTables = 10;
constexpr int kDefaultExpertChance = 50;

} // namespace

std::optional<int> Number(const Json& object, const std::string& key) {
    const auto value = object.find(key);
    if (value == object.end() || value->is_structured())
        return std::nullopt;
    // `dump` gives a number the text that a string would hold, so one conversion serves both.
    return engine::Text::ToInt(value->is_string() ? value->get<std::string>() : value->dump());
}

ComputerLevel::ExpertChances DefaultExpertChances() {
    ComputerLevel::ExpertChances chances;
    for (int table = 1; table <= kPremiumTables; ++table)
        chances[fmt::format("premium{}", table)] = kDefaultExpertChance;
    return chances;
}

std::optional<ComputerLevel::ExpertChances> ExpertChances(const Json& config) {
    const auto tables = config.find("forceHighTablePremium");
    if (tables == config.end())
        return DefaultExpertChances();
    if (!tables->is_object())
        return std::nullopt;
    // An empty object gives an empty map, not the defaults, and one bad chance discards the whole
    // map.
    ComputerLevel::ExpertChances chances;
    for (const auto& table : tables->items()) {
        const auto chance = Number(*tables, table.key());
        if (!chance)
            return std::nullopt;
        chances[table.key()] = *chance;
    }
    return chances;
}

bool ReadDifficulties(const Json& config, const std::array<int*, 4>& cases) {
    const auto section = config.find("localDifficulty");
    if (section == config.end())
        return true;
    for (size_t wins = 0; wins < cases.size(); ++wins) {
        const std::string key = fmt::format("case_{}", wins);
        if (!section->contains(key))
            continue;
        const auto difficulty = Number(*section, key);
        if (!difficulty)
            return false;
        // Difficulties stored by earlier cases stay when a later one fails.
        if (*difficulty >= 1 && *difficulty <= ComputerLevel::kHardestDifficulty)
            *cases[wins] = *difficulty;
    }
    // A section that is no object contains no key, so the loop skips every case and the failure
    // shows here.
    return section->is_object();
}

} // namespace RemoteTuning
