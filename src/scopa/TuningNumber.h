#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace scopa {

/// An integer of a remote tuning object, which may be written as a number or as a text.
std::optional<int> TuningNumber(const nlohmann::ordered_json& object, const std::string& key);

} // namespace scopa
