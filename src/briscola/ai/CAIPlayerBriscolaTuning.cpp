#include "briscola/ai/CAIPlayerBriscola.h"
#include "scopa/TuningNumber.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace briscola {
namespace {

using Json = nlohmann::ordered_json;
using Player = CAIPlayerBriscola;

constexpr int kPremiumTables = 10;
constexpr int kDefaultExpertChance = 50;
constexpr int kHighestDifficulty = 3;

// Each reader accepts an absent key and is false for a malformed value.

template <class Number>
bool ReadNumber(const Json& object, const std::string& key, Number& target) {
    if (!object.contains(key))
        return true;
    const auto number = scopa::TuningNumber(object, key);
    if (number)
        target = static_cast<Number>(*number);
    return number.has_value();
}

bool ReadRandomChance(const Json& config, const char* level, int& chance) {
    return !config.contains(level) || (config[level].is_object() && ReadNumber(config[level], "ProbCasuality", chance));
}

void UseDefaultExpertChances() {
    Player::forceHighTablePremiunDict.clear();
    for (int table = 1; table <= kPremiumTables; ++table)
        Player::forceHighTablePremiunDict[fmt::format("premium{}", table)] = kDefaultExpertChance;
}

bool ReadExpertChances(const Json& config) {
    const auto tables = config.find("forceHighTablePremium");
    if (tables == config.end()) {
        UseDefaultExpertChances();
        return true;
    }
    if (!tables->is_object())
        return false;
    Player::forceHighTablePremiunDict.clear();
    for (const auto& table : tables->items()) {
        if (!ReadNumber(*tables, table.key(), Player::forceHighTablePremiunDict[table.key()]))
            return false;
    }
    return true;
}

/// A number that is no difficulty leaves the case as it is.
bool ReadDifficulty(const Json& cases, const char* key, int& difficulty) {
    int read = difficulty;
    const bool wellFormed = ReadNumber(cases, key, read);
    if (read >= 1 && read <= kHighestDifficulty)
        difficulty = read;
    return wellFormed;
}

bool ReadDifficulties(const Json& config) {
    const auto cases = config.find("localDifficulty");
    return cases == config.end() ||
           (cases->is_object() && ReadDifficulty(*cases, "case_0", Player::CASE_0) &&
            ReadDifficulty(*cases, "case_1", Player::CASE_1) && ReadDifficulty(*cases, "case_2", Player::CASE_2) &&
            ReadDifficulty(*cases, "case_3", Player::CASE_3));
}

} // namespace

void CAIPlayerBriscola::UpdateRemoteConfig(std::string_view jsonString) {
    const Json config = Json::parse(jsonString, nullptr, false);
    const bool wellFormed = config.is_object() && ReadRandomChance(config, "low", PROB_CASUALITY_LOW) &&
                            ReadRandomChance(config, "middle", PROB_CASUALITY_MIDDLE) &&
                            ReadRandomChance(config, "high", PROB_CASUALITY_HIGH) &&
                            ReadNumber(config, "SICUREZZA_PROB_BRISCOLA", SICUREZZA_PROB_BRISCOLA) &&
                            ReadNumber(config, "SICUREZZA_PROB_ASSO", SICUREZZA_PROB_ASSO) &&
                            ReadNumber(config, "PROB_ASSO_TRE_CARIO", PROB_ASSO_TRE_CARIO) &&
                            ReadExpertChances(config) && ReadDifficulties(config);
    if (!wellFormed)
        UseDefaultExpertChances();
}

} // namespace briscola
