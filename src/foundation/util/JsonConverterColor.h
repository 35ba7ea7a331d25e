#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

/// Colours in JSON records: hexadecimal digits without the "#".
namespace JsonConverterColor {

/// Reads RGB, RGBA, RRGGBB or RRGGBBAA. Digits that are no colour give white; a token that is no text, nothing.
std::optional<engine::Color> ReadJson(const nlohmann::ordered_json& token);
/// RRGGBB in capitals, without the alpha.
std::string WriteJson(engine::Color color);

} // namespace JsonConverterColor

/// RRGGBBAA in capitals.
std::string ToHtmlStringRGBA(engine::Color color);
