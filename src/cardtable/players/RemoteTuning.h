#pragma once

#include "cardtable/players/ComputerLevel.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

/// What both games read alike in the remote tuning of their computer players.
namespace RemoteTuning {

/// An integer, which may be written as a number or as a text.
std::optional<int> Number(const nlohmann::ordered_json& object, const std::string& key);

/// An even chance at each of the ten premium tables.
ComputerLevel::ExpertChances DefaultExpertChances();
/// The section "forceHighTablePremium": the defaults when it is absent, nothing when it is malformed.
std::optional<ComputerLevel::ExpertChances> ExpertChances(const nlohmann::ordered_json& config);

/// Sets "case_0" to "case_3" of the section "localDifficulty". A number that is no difficulty is passed over; a
/// malformed value ends the reading and gives false.
bool ReadDifficulties(const nlohmann::ordered_json& config, const std::array<int*, 4>& cases);

} // namespace RemoteTuning
