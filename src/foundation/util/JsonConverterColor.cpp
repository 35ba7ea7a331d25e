/*
 * Converts between hexadecimal text and colours whose float channels run from 0 to 1.
 */
#include "foundation/util/JsonConverterColor.h"

#include "engine/core/Console.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

long ToByte(float channel) {
    // Clamping keeps each channel within two hexadecimal digits; 0.5 gives 127.5, which rounds to
    // 128 and is written as 80.
    return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255);
}

} // namespace

std::optional<engine::Color> JsonConverterColor::ReadJson(const nlohmann::ordered_json& token) {
    if (!token.is_string()) {
        engine::Console::Info(fmt::format("Unable to parse color: expected a text, found {}", token.type_name()));
        return std::nullopt;
    }
    // The records leave out the "#", so it is put back before parsing.
    return engine::Color::Parse("#" + token.get<std::string>()).value_or(engine::Color{});
}

std::string JsonConverterColor::WriteJson(engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ToHtmlStringRGBA(engine::Color color) {
    return fmt::format("{}{:02X}", JsonConverterColor::WriteJson(color), ToByte(color.a));
}
