/*
 * Makes damaged variants of good input, either as raw bytes or as a JSON tree that is changed and
 * written out again. Both ways draw from one random generator and one word list, so the result
 * depends on the seed and on the order of earlier calls, Learn included. The two call each other's
 * level: a JSON string may be spoiled as bytes, or as JSON when it holds some.
 */
#include "support/Mutator.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kLongestText = 20'000;
constexpr const char* kSeparators = " \n\"{}[]:,|=?&";

// clang-format off
constexpr const char* kAwkwardValues[] = {
    "null", "true", "false", "[]", "{}", "[[]]", "[null]", "[1,\"a\",{}]", "{\"\":{}}", "\"\"", "\"true\"", "\"-1\"",
    "0", "1", "2", "-1", "40", "0.5", "-0.0", "65536", "2147483647", "2147483648", "-2147483648", "4294967296",
    "9223372036854775807", "-9223372036854775808", "18446744073709551615", "1e308", "-1e308", "1e-320"};

constexpr const char* kAwkwardWords[] = {
    "\"", "\\", "\\u", "\\ud800", "\\u0000", "{", "}", "{}", "[", "]", ",", ":", "|", "=", "?", "%", "%00", "%ff", "%s",
    "%1", " ", "\n", "\r\n", "\t", "../", "/", "'", "';--", "-", "e", "1e999", "nan", "inf", "<", "&", "</b>", "$&",
    "<img src=\"nowhere\">", "<sprite=99>", "<color=", "[%username]", "\xC3", "\xFF", "\xE2\x80\xAE", "\xF0\x9F\x82\xA1"};
// clang-format on

std::string Dump(const Json& value) {
    // Planted words can hold broken UTF-8, on which a strict dump would throw; `replace` writes
    // the replacement character instead.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Lists the value itself and then everything below it, so {"a":[1,2]} gives four nodes: the
// object, the array, 1 and 2. The pointers hold only until the tree is changed.
void Collect(Json& value, std::vector<Json*>& nodes) {
    nodes.push_back(&value);
    if (value.is_structured())
        for (Json& member : value)
            Collect(member, nodes);
}

} // namespace

Mutator::Mutator(unsigned seed) : random_(seed), words_(std::begin(kAwkwardWords), std::end(kAwkwardWords)) {}

void Mutator::Learn(const std::string& text) {
    for (std::size_t start = text.find_first_not_of(kSeparators); start != std::string::npos;) {
        const std::size_t end = text.find_first_of(kSeparators, start);
        if (const std::string word = text.substr(start, end - start); std::ranges::find(words_, word) == words_.end())
            words_.push_back(word);
        // After the last word `end` is npos, so this search finds nothing and the loop ends.
        start = text.find_first_not_of(kSeparators, end);
    }
}

std::string Mutator::SpoilBytes(std::string text) {
    do
        SpoilOnce(text);
    while (OneIn(2));
    return text.substr(0, kLongestText);
}

// The text must be valid JSON, or parse throws. Nodes are collected anew in each round because a
// change can free or move the ones found before.
std::string Mutator::SpoilJson(const std::string& text) {
    Json root = Json::parse(text);
    do {
        std::vector<Json*> nodes;
        Collect(root, nodes);
        SpoilOnce(*OneOf(nodes));
    } while (OneIn(3));
    return Dump(root);
}

void Mutator::SpoilOnce(std::string& text) {
    // The position may equal the size, which is a valid place to insert or append, so an empty
    // text can be spoiled too.
    const std::size_t at = Below(text.size() + 1);
    const std::size_t length = 1 + Below(OneIn(4) ? 64 : 4);
    const std::string piece = text.substr(at, length);
    switch (Below(8)) {
    case 0: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
    case 1: text.replace(at, 1, std::to_string(Below(11))); break;
    case 2: text.erase(at, OneIn(8) ? std::string::npos : length); break;
    case 3:
        text.erase(at, length);
        text.insert(Below(text.size() + 1), piece);
        break;
    case 4:
        for (std::size_t copies = OneIn(8) ? Below(300) : 1; copies > 0; --copies)
            text.insert(at, piece);
        break;
    // The count may be 0, and then the value is inserted with nothing overwritten.
    case 5: text.replace(at, Below(length), OneOf(kAwkwardValues)); break;
    case 6: text.insert(at, OneOf(kAwkwardWords)); break;
    default: text.replace(at, Below(length), OneOf(words_));
    }
}

void Mutator::SpoilOnce(Json& value) {
    if (OneIn(4) || value.is_null() || value.is_boolean()) {
        value = Json::parse(OneOf(kAwkwardValues));
    } else if (value.is_number()) {
        // Moves the number by -2 to 2, so 40 becomes 38 to 42. The bound below keeps the cast
        // within int; a fraction is cut off.
        const double near = value.get<double>() + static_cast<double>(Below(5)) - 2;
        value = OneIn(2) && std::abs(near) < 1e9 ? Json(static_cast<int>(near)) : Json::parse(OneOf(kAwkwardValues));
    } else if (value.is_string()) {
        const std::string text = value;
        // Checking with accept first keeps the nested parse from throwing on text that only begins
        // like JSON.
        if (text.find_first_of("{[") == 0 && Json::accept(text) && !OneIn(4))
            value = SpoilJson(text);
        else
            value = OneIn(3) ? OneOf(words_) : SpoilBytes(text);
    } else if (!value.empty() && OneIn(2)) {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(Below(value.size()))));
    } else {
        const Json added = OneIn(2) ? Json(OneOf(words_)) : Json::parse(OneOf(kAwkwardValues));
        // "/-" appends to an array. For an object the word is added as one whole key, even if it
        // contains a slash, and replaces a member of that name.
        value[value.is_array() ? Json::json_pointer("/-") : Json::json_pointer() / OneOf(words_)] = added;
    }
}
