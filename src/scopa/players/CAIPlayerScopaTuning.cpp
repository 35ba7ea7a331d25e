#include "scopa/players/CAIPlayerScopa.h"

#include "scopa/TuningNumber.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace scopa {
namespace {

using Json = nlohmann::ordered_json;
using TableChances = decltype(IPlayer::forceHighTablePremiunDict);

constexpr int kPremiumTables = 10;
constexpr int kDefaultExpertChance = 50;
constexpr int kEasiest = 1;
constexpr int kHardest = 3;

void ReadChances(const Json& config, const char* level, int& beginner, int& intermediate) {
    if (!config.contains(level))
        return;
    beginner = TuningNumber(config[level], "chanceBeginner").value_or(beginner);
    intermediate = TuningNumber(config[level], "chanceIntermediate").value_or(intermediate);
}

std::optional<TableChances> ReadExpertChances(const Json& config) {
    const auto tables = config.find("forceHighTablePremium");
    if (tables == config.end() || !tables->is_object())
        return std::nullopt;
    TableChances chances;
    for (const auto& table : tables->items()) {
        const auto chance = TuningNumber(*tables, table.key());
        if (!chance)
            return std::nullopt;
        chances[table.key()] = *chance;
    }
    return chances;
}

TableChances DefaultExpertChances() {
    TableChances chances;
    for (int table = 1; table <= kPremiumTables; ++table)
        chances[fmt::format("premium{}", table)] = kDefaultExpertChance;
    return chances;
}

void ReadDifficulties(const Json& config) {
    const auto cases = config.find("localDifficulty");
    if (cases == config.end())
        return;
    int wins = 0;
    for (int* difficulty : {&IPlayer::CASE_0, &IPlayer::CASE_1, &IPlayer::CASE_2, &IPlayer::CASE_3}) {
        const auto value = TuningNumber(*cases, fmt::format("case_{}", wins++));
        if (value && *value >= kEasiest && *value <= kHardest)
            *difficulty = *value;
    }
}

} // namespace

void CAIPlayerScopa::UpdateRemoteConfig(std::string_view jsonString) {
    const Json config = Json::parse(jsonString, nullptr, false);
    ReadChances(config, "low", LOW_CHANCE_BEGINNER, LOW_CHANCE_INTERMEDIATE);
    ReadChances(config, "middle", MID_CHANCE_BEGINNER, MID_CHANCE_INTERMEDIATE);
    ReadChances(config, "high", HIGH_CHANCE_BEGINNER, HIGH_CHANCE_INTERMEDIATE);
    forceHighTablePremiunDict = ReadExpertChances(config).value_or(DefaultExpertChances());
    ReadDifficulties(config);
}

} // namespace scopa
