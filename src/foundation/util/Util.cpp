/*
 * Gathers independent helpers for display text, number parsing, match ids, screen proportions,
 * profile replies and stored images. The only shared state they write is `ScreenRatio`.
 */
#include "foundation/util/Util.h"

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/system/Localization.h"
#include "engine/system/Screen.h"
#include "foundation/util/ScreenRatio.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

/// The member as text, when it is a text or a number.
std::optional<std::string> ScalarText(const Json& object, const char* key) {
    // On anything but a JSON object `find` returns `end()`, so a value of the wrong kind gives
    // nothing.
    const auto member = object.find(key);
    if (member == object.end() || !(member->is_string() || member->is_number())) {
        return std::nullopt;
    }
    // `dump` would put quotes around a text, so it serves only for numbers.
    return member->is_string() ? member->get<std::string>() : member->dump();
}

} // namespace

std::string Util::InserThousandInToString(long long value) {
    return engine::Localization::Number(value);
}

std::string Util::InserThousandInToString(std::string_view digits) {
    constexpr std::size_t kLongestAmount = 10;
    // Text of more than ten characters comes back ungrouped.
    return digits.size() > kLongestAmount ? std::string(digits)
                                          : engine::Localization::GroupDigits(std::string(digits));
}

std::string Util::FormatTimeGame(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes are not carried into hours: 3725 seconds gives "62:05". Negative input reads
    // "00:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string Util::CutOffString(std::string_view text, int cutOff) {
    constexpr std::string_view kEllipsis = "...";
    if (text.empty()) {
        return "NA";
    }
    // The limit is at least 3, so the subtraction below cannot wrap around. With a limit of 8,
    // "Settebello" becomes "Sette...".
    const auto limit = static_cast<std::size_t>(std::max(cutOff, static_cast<int>(kEllipsis.size())));
    if (engine::Text::Length(text) <= limit) {
        return std::string(text);
    }
    return engine::Text::Left(text, limit - kEllipsis.size()).append(kEllipsis);
}

std::optional<int> Util::ConvertVersionToInt(std::string_view version) {
    const auto pieces = engine::Text::Split(version, '.', engine::Text::Empties::Drop);
    return pieces.size() < 3 ? std::nullopt : engine::Text::ToInt(pieces[0] + pieces[1] + pieces[2]);
}

std::optional<float> Util::ConvertStringToFloat(std::string_view text) {
    const std::optional<double> number = engine::Text::ToDouble(text);
    // Tested before the cast, because converting a `double` beyond the range of `float` is
    // undefined. 1e39 gives nothing, and NaN fails the comparison too.
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    return fits ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::string Util::GetGUIDSingleplayer() {
    return "sp-" + engine::Random::Guid();
}

std::string Util::GetGUIDMultiplayer() {
    return "mp-" + engine::Random::Guid();
}

void Util::CalculateAspectRatio() {
    const auto shortSide = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    const auto longSide = static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
    // A screen without size keeps the last proportions and avoids a division by zero. 1080 by 1920
    // gives 0.5625 and about 1.78.
    if (shortSide > 0) {
        ScreenRatio::RATIO_SCREEN_PORTRAIT = shortSide / longSide;
        ScreenRatio::RATIO_SCREEN_LANDSCAPE = longSide / shortSide;
    }
}

std::map<std::string, std::string> Util::DeserializeJSONProfile(std::string_view json) {
    // The `false` turns exceptions off: malformed text gives a discarded value, in which the
    // lookups below find nothing, so the profile stays empty.
    const Json reply = Json::parse(json, nullptr, false);
    std::map<std::string, std::string> profile;
    for (const char* key : {"id", "first_name", "last_name", "email", "token_for_business", "gender"}) {
        if (const auto text = ScalarText(reply, key)) {
            profile[key] = *text;
        }
    }
    if (const auto range = reply.find("age_range"); range != reply.end()) {
        // Flattens the nested object to its lower bound: a "min" of 21 is stored as "21".
        if (const auto minimum = ScalarText(*range, "min")) {
            profile["age_range"] = *minimum;
        }
    }
    return profile;
}

std::optional<std::string> Util::LoadImageFromFile(std::string_view name) {
    const std::string file = fmt::format("{}.jpg", name);
    // A name that fails the check gives nothing, and no file is read.
    return engine::Files::IsPlainName(file) ? engine::Files::Read(engine::Files::InData(file)) : std::nullopt;
}
