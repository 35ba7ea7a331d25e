/*
 * Parses JSON that comes from outside and reads typed values out of it. ParseUntrusted scans the
 * raw text for its limits before it builds anything; the Fields readers then check each value as
 * it is asked for, and a wrong one ends the call with kBadRequest through Reject. Dump and
 * ScriptData serve the way out.
 */
#include "server/core/Json.h"

#include "server/core/Errors.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace server {
namespace {

constexpr int kMaxDepth = 32;
// An ordered object finds a key by walking all of them, so reading one takes quadratic time.
constexpr int kMaxMembers = 2000;

// Only counts, and leaves wrong syntax such as unbalanced brackets to the parser. Commas are
// summed over the whole text, array items included, so 2000 pass and one more fails.
bool IsWithinBounds(std::string_view text) {
    int depth = 0;
    int members = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets and commas inside a text do not count. A backslash there skips the next
        // character, so an escaped quote does not end the text.
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\' ? 1 : 0;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        else if (c == ',')
            ++members;
        if (depth > kMaxDepth || members > kMaxMembers)
            return false;
    }
    return true;
}

[[noreturn]] void Reject(const char* key, const char* expected) {
    throw CallError(error::kBadRequest, std::string("\"") + key + "\" must be " + expected);
}

} // namespace

Json ParseUntrusted(std::string_view text) {
    Require(IsWithinBounds(text), error::kBadRequest, "The call is nested too deeply or has too many members");
    // With exceptions off, malformed text gives a discarded value, which is no object, so the next
    // check catches both cases.
    Json value = Json::parse(text, nullptr, false);
    Require(value.is_object(), error::kBadRequest, "The call is not a JSON object");
    return value;
}

std::string Dump(const Json& value) {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ScriptData(Json payload) {
    Json response = Json::object();
    response["scriptData"] = payload.is_null() ? Json::object() : std::move(payload);
    return response;
}

const Json* Fields::Find(const char* key) const {
    // A key that holds null counts as missing for the readers built on this.
    const auto found = object_->find(key);
    return found == object_->end() || found->is_null() ? nullptr : &*found;
}

std::string Fields::Text(const char* key, std::size_t maxBytes) const {
    const Json* value = Find(key);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().size() > maxBytes)
        Reject(key, "a text of reasonable length");
    return value->get<std::string>();
}

std::string Fields::TextOr(const char* key, const char* fallback, std::size_t maxBytes) const {
    return Has(key) ? Text(key, maxBytes) : fallback;
}

int Fields::Count(const char* key) const {
    const Json* value = Find(key);
    if (value && value->is_number()) {
        const double number = value->get<double>();
        // The range is tested before the cast, because converting a double that int cannot hold is
        // undefined. 3.0 gives 3, while 3.5 and -1 are rejected.
        if (number >= 0 && number <= std::numeric_limits<int>::max() && number == std::floor(number))
            return static_cast<int>(number);
    } else if (value && value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        int number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character that is no digit, so the end must be checked
        // too: "12" gives 12, but "12x" is rejected, as is a number too large for int.
        if (result.ec == std::errc() && result.ptr == text.data() + text.size() && number >= 0)
            return number;
    }
    Reject(key, "a whole number of 0 or more");
}

bool Fields::Flag(const char* key) const {
    const Json* value = Find(key);
    // A missing flag is false, not an error.
    if (!value || *value == false || *value == "false")
        return false;
    if (*value == true || *value == "true")
        return true;
    Reject(key, "true or false");
}

std::vector<std::string> Fields::Texts(const char* key, std::size_t maxCount) const {
    std::vector<std::string> texts;
    const Json* list = Find(key);
    if (!list)
        return texts;
    if (!list->is_array() || list->size() > maxCount)
        Reject(key, "a short list");
    for (const Json& item : *list) {
        if (!item.is_string() || item.get_ref<const std::string&>().size() > kMaxTextBytes)
            Reject(key, "a list of short texts");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

Fields Fields::Object(const char* key) const {
    // Static, since the returned Fields still refers to it after this method has ended.
    static const Json kEmpty = Json::object();
    const Json* value = Find(key);
    if (value && !value->is_object())
        Reject(key, "an object");
    return Fields(value ? *value : kEmpty);
}

Json Fields::Record(const char* key) const {
    const Fields record = Object(key);
    // Measured as Dump writes it, so spacing in the call makes no difference.
    if (Dump(record.Raw()).size() > kMaxRecordBytes)
        Reject(key, "a smaller object");
    return record.Raw();
}

} // namespace server
