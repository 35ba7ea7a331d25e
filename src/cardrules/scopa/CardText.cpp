/*
 * Stores lists of captures as JSON text and lists of flags as a string of ones and zeros, and
 * reads both back. Reading captures is all or nothing, as a single bad entry discards the whole
 * list, while reading flags accepts any text.
 */
#include "cardrules/scopa/CardText.h"

#include <nlohmann/json.hpp>

namespace scopa {
namespace {

using Json = nlohmann::ordered_json;

std::optional<Cards> ReadCapture(const Json& capture) {
    if (!capture.is_array())
        return std::nullopt;
    Cards cards;
    for (const Json& entry : capture) {
        // An entry that is no object has no "name" to find and is refused; further fields in an
        // object are ignored.
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string())
            return std::nullopt;
        const auto card = Card::FromName(name->get<std::string>());
        if (!card)
            return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

} // namespace

std::string CombinationsToString(const std::vector<Cards>& combinations) {
    Json list = Json::array();
    for (const Cards& capture : combinations) {
        // Each capture gets its own array, so one that takes nothing survives as [] and keeps its
        // place in the list.
        Json& cards = list.emplace_back(Json::array());
        for (const Card card : capture)
            cards.push_back(Json::object({{"name", card.Name()}}));
    }
    return list.dump();
}

std::optional<std::vector<Cards>> StringToCombinations(std::string_view text) {
    // Malformed text gives a discarded value instead of an exception, and the array test below
    // turns it away.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return std::nullopt;
    std::vector<Cards> combinations;
    for (const Json& capture : list) {
        const auto cards = ReadCapture(capture);
        if (!cards)
            return std::nullopt;
        combinations.push_back(*cards);
    }
    return combinations;
}

std::string BoolListToString(const std::vector<bool>& values) {
    std::string text;
    for (const bool value : values)
        text += value ? '1' : '0';
    return text;
}

std::vector<bool> StringToBoolList(std::string_view text) {
    std::vector<bool> values;
    for (const char flag : text)
        values.push_back(flag == '1');
    return values;
}

} // namespace scopa
