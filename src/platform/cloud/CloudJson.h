#pragma once

#include <nlohmann/json.hpp>

// Internal to the cloud client.
namespace platform {

using CloudJson = nlohmann::ordered_json;

/// Reads text that the client did not write. What is not JSON, or is nested deeper than any answer, reads as null.
inline CloudJson ParseCloudJson(const std::string& text) {
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    CloudJson value = CloudJson::parse(
        text, [&tooDeep](int depth, CloudJson::parse_event_t, CloudJson&) { return !(tooDeep |= depth > kMaxDepth); },
        false);
    return tooDeep || value.is_discarded() ? CloudJson() : value;
}

/// An empty text stands for {}. One that is not JSON is passed on as a text, for the server to refuse.
inline CloudJson ParseArgument(const std::string& text) {
    CloudJson value = text.empty() ? CloudJson::object() : ParseCloudJson(text);
    return value.is_null() ? CloudJson(text) : value;
}

inline std::string DumpCloudJson(const CloudJson& value) {
    return value.dump(-1, ' ', false, CloudJson::error_handler_t::replace);
}

/// The member of an object, or null.
inline const CloudJson& MemberOf(const CloudJson& object, const char* key) {
    static const CloudJson kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

inline std::string TextOf(const CloudJson& object, const char* key) {
    const CloudJson& value = MemberOf(object, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

inline int NumberOf(const CloudJson& object, const char* key) {
    const CloudJson& value = MemberOf(object, key);
    return value.is_number_integer() ? value.get<int>() : 0;
}

} // namespace platform
