/*
 * Applies remotely supplied JSON to the static tuning values of the Briscola computer player. The
 * readers write straight into those values as they succeed, chained so that the first failure ends
 * the reading.
 */
#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardtable/players/RemoteTuning.h"

#include <nlohmann/json.hpp>

namespace briscola {
namespace {

using Json = nlohmann::ordered_json;

// Each reader accepts an absent key and is false for a malformed value.

template <class Number>
bool ReadNumber(const Json& object, const std::string& key, Number& target) {
    // An absent key leaves the target as it was, so a partial configuration is valid.
    if (!object.contains(key))
        return true;
    const auto number = RemoteTuning::Number(object, key);
    if (number)
        target = static_cast<Number>(*number);
    return number.has_value();
}

bool ReadRandomChance(const Json& config, const char* level, int& chance) {
    // A level that is present must be an object, though it may lack the chance itself.
    return !config.contains(level) || (config[level].is_object() && ReadNumber(config[level], "ProbCasuality", chance));
}

bool ReadExpertChances(const Json& config, ComputerLevel::ExpertChances& chances) {
    const auto read = RemoteTuning::ExpertChances(config);
    if (read)
        chances = *read;
    return read.has_value();
}

} // namespace

void CAIPlayerBriscola::UpdateRemoteConfig(std::string_view jsonString) {
    // With exceptions turned off, unreadable text yields a discarded value, which fails the
    // is_object test below.
    const Json config = Json::parse(jsonString, nullptr, false);
    // The order matters, since values read before a failure stay applied: a malformed "high"
    // leaves new chances for "low" and "middle" but no threshold is read.
    const bool wellFormed = config.is_object() && ReadRandomChance(config, "low", PROB_CASUALITY_LOW) &&
                            ReadRandomChance(config, "middle", PROB_CASUALITY_MIDDLE) &&
                            ReadRandomChance(config, "high", PROB_CASUALITY_HIGH) &&
                            ReadNumber(config, "SICUREZZA_PROB_BRISCOLA", SICUREZZA_PROB_BRISCOLA) &&
                            ReadNumber(config, "SICUREZZA_PROB_ASSO", SICUREZZA_PROB_ASSO) &&
                            ReadNumber(config, "PROB_ASSO_TRE_CARIO", PROB_ASSO_TRE_CARIO) &&
                            ReadExpertChances(config, forceHighTablePremiunDict) &&
                            RemoteTuning::ReadDifficulties(config, {&CASE_0, &CASE_1, &CASE_2, &CASE_3});
    // Only the expert chances go back to their defaults here; the other values keep whatever they
    // hold by now.
    if (!wellFormed)
        forceHighTablePremiunDict = RemoteTuning::DefaultExpertChances();
}

} // namespace briscola
