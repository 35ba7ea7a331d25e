/*
 * Reads a key's value as an integer by way of its text, so that 9 and "9" give the same result; a
 * missing key, an object or an array gives nothing.
 */
#include "scopa/TuningNumber.h"

#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

namespace scopa {

std::optional<int> TuningNumber(const nlohmann::ordered_json& object, const std::string& key) {
    const auto value = object.find(key);
    if (value == object.end() || value->is_structured())
        return std::nullopt;
    return engine::Text::ToInt(value->is_string() ? value->get<std::string>() : value->dump());
}

} // namespace scopa
