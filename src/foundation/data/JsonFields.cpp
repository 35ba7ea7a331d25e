/*
 * Reads members of a parsed JSON object without making callers check for them first. Member
 * answers an absent key with a null value, which fails the type checks in Read and gives the list
 * readers nothing to walk.
 */
#include "foundation/data/JsonFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

std::optional<JsonFields> JsonFields::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    auto object = std::make_shared<const Json>(Json::parse(text, nullptr, false));
    return object->is_object() ? std::optional(JsonFields(std::move(object))) : std::nullopt;
}

void JsonFields::Read(const char* key, bool& field) const {
    if (const Json& member = Member(key); member.is_boolean()) {
        field = member.get<bool>();
    }
}

void JsonFields::Read(const char* key, int& field) const {
    if (const Json& member = Member(key); member.is_number()) {
        // Clamped as a double, because converting one beyond the range of int is undefined. A
        // fraction is cut off: 2.9 reads as 2.
        field = static_cast<int>(std::clamp<double>(member.get<double>(), INT_MIN, INT_MAX));
    }
}

void JsonFields::Read(const char* key, std::string& field) const {
    if (const Json& member = Member(key); member.is_string()) {
        field = member.get<std::string>();
    }
}

std::string JsonFields::Text(const char* key) const {
    std::string text;
    Read(key, text);
    return text;
}

std::vector<std::string> JsonFields::Texts(const char* key) const {
    std::vector<std::string> texts;
    for (const Json& element : Member(key)) {
        if (element.is_string()) {
            texts.push_back(element.get<std::string>());
        }
    }
    return texts;
}

std::vector<JsonFields> JsonFields::Rows(const char* key) const {
    std::vector<JsonFields> rows;
    for (const Json& element : Member(key)) {
        if (element.is_object()) {
            // Points at the element but shares ownership of the whole document, so a row may
            // outlive its parent.
            rows.push_back(JsonFields(std::shared_ptr<const Json>(object_, &element)));
        }
    }
    return rows;
}

const JsonFields::Json& JsonFields::Member(const char* key) const {
    // Static, because a reference to it is returned.
    static const Json kAbsent;
    const auto member = object_->find(key);
    return member == object_->end() ? kAbsent : *member;
}
