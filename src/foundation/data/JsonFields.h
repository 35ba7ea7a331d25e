#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A forgiving reader of one JSON object: a member that is missing, or of another type, leaves its default alone.
class JsonFields {
public:
    /// Nothing unless the text is a JSON object.
    static std::optional<JsonFields> Parse(std::string_view text);

    void Read(const char* key, bool& field) const;
    /// A number beyond the range of `int` reads as the nearest end of it.
    void Read(const char* key, int& field) const;
    void Read(const char* key, std::string& field) const;

    std::string Text(const char* key) const;
    /// The texts, or the objects, among the elements of a list.
    std::vector<std::string> Texts(const char* key) const;
    std::vector<JsonFields> Rows(const char* key) const;

private:
    using Json = nlohmann::ordered_json;

    explicit JsonFields(std::shared_ptr<const Json> object) : object_(std::move(object)) {}

    const Json& Member(const char* key) const;

    std::shared_ptr<const Json> object_;
};
