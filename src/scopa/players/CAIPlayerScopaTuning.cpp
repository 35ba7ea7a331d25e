/*
 * Overwrites the static tuning values of the computer player from a JSON text. The chances read
 * here take effect at a later throw, when IA_Gioca_Carta copies the pair of its level.
 */
#include "scopa/players/CAIPlayerScopa.h"

#include "cardtable/players/RemoteTuning.h"

#include <nlohmann/json.hpp>

namespace scopa {
namespace {

using Json = nlohmann::ordered_json;

// The two references are both fallback and result, so a missing number keeps its present value. A
// level holding only a chanceBeginner of 50 changes that chance and leaves the intermediate one
// alone.
void ReadChances(const Json& config, const char* level, int& beginner, int& intermediate) {
    // Indexing a const JSON object with a key it lacks is undefined, so the level is checked
    // first.
    if (!config.contains(level))
        return;
    beginner = RemoteTuning::Number(config[level], "chanceBeginner").value_or(beginner);
    intermediate = RemoteTuning::Number(config[level], "chanceIntermediate").value_or(intermediate);
}

} // namespace

void CAIPlayerScopa::UpdateRemoteConfig(std::string_view jsonString) {
    // With exceptions turned off, malformed text gives a discarded value. It contains no level, so
    // the three pairs of chances stay as they are.
    const Json config = Json::parse(jsonString, nullptr, false);
    ReadChances(config, "low", LOW_CHANCE_BEGINNER, LOW_CHANCE_INTERMEDIATE);
    ReadChances(config, "middle", MID_CHANCE_BEGINNER, MID_CHANCE_INTERMEDIATE);
    ReadChances(config, "high", HIGH_CHANCE_BEGINNER, HIGH_CHANCE_INTERMEDIATE);
    // Unlike the chances above, these fall back to the defaults and not to the values in force
    // before the call.
    forceHighTablePremiunDict = RemoteTuning::ExpertChances(config).value_or(RemoteTuning::DefaultExpertChances());
    RemoteTuning::ReadDifficulties(config, {&CASE_0, &CASE_1, &CASE_2, &CASE_3});
}

} // namespace scopa
