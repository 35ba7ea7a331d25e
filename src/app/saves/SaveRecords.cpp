/*
 * Turns small save records into JSON text and back, with an empty optional for text that cannot be
 * read.
 */
#include "app/saves/SaveRecords.h"

#include "foundation/data/JsonFields.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

std::string AuthData::ToJson() const {
    return Json{{"authType", authType}}.dump();
}

std::optional<AuthData> AuthData::FromJson(std::string_view json) {
    const auto fields = JsonFields::Parse(json);
    return fields ? std::optional(AuthData{fields->Texts("authType")}) : std::nullopt;
}

std::string WeeklyProductData::ToJson() const {
    // `ordered_json` keeps insertion order, so `index` is written before `timeString`.
    return Json{{"index", index}, {"timeString", timeString}}.dump();
}

std::optional<WeeklyProductData> WeeklyProductData::FromJson(std::string_view json) {
    const auto fields = JsonFields::Parse(json);
    if (!fields)
        return std::nullopt;
    WeeklyProductData record;
    fields->Read("index", record.index);
    fields->Read("timeString", record.timeString);
    return record;
}

std::optional<OnboardingFlag> OnboardingFlag::FromJson(std::string_view json) {
    // With `false` the parser returns a discarded value for bad text instead of throwing. That
    // value is no boolean, so bad text and a plain `1` both give nothing.
    const Json value = Json::parse(json, nullptr, false);
    return value.is_boolean() ? std::optional(OnboardingFlag{value.get<bool>()}) : std::nullopt;
}
