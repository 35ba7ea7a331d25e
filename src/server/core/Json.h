#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using Json = nlohmann::ordered_json;

/// Reads an object that an outsider wrote, refusing one that is too deep or has too many members.
Json ParseUntrusted(std::string_view text);
std::string Dump(const Json& value);
/// {"scriptData": payload}, the form of most scripts' responses.
Json ScriptData(Json payload);

/// Checked access to the members of an untrusted object. A member that is missing without a fallback, of the wrong
/// kind or out of bounds throws a bad-request error.
class Fields {
public:
    static constexpr std::size_t kMaxTextBytes = 256;
    static constexpr std::size_t kMaxRecordBytes = 16 * 1024;

    explicit Fields(const Json& object) : object_(&object) {}

    bool Has(const char* key) const { return Find(key) != nullptr; }
    std::string Text(const char* key, std::size_t maxBytes = kMaxTextBytes) const;
    std::string TextOr(const char* key, const char* fallback, std::size_t maxBytes = kMaxTextBytes) const;
    /// A whole number of 0 or more that fits 32 bits. It may come as a text.
    int Count(const char* key) const;
    int CountOr(const char* key, int fallback) const { return Has(key) ? Count(key) : fallback; }
    /// True or false, which may come as a text; false when missing.
    bool Flag(const char* key) const;
    /// Empty when missing.
    std::vector<std::string> Texts(const char* key, std::size_t maxCount) const;
    /// Empty when missing.
    Fields Object(const char* key) const;
    /// A copy of an object that is to be passed on to other players; empty when missing.
    Json Record(const char* key) const;
    const Json& Raw() const { return *object_; }

private:
    const Json* Find(const char* key) const;

    const Json* object_;
};

} // namespace server
