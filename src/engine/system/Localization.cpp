/*
 * Looks up texts by key, and writes numbers, in the chosen language. One index, held in a service,
 * selects the name of the language, its thousands separator and its column in the table of texts,
 * so the lists of codes, separators and names must keep one order. The table is read from the
 * resources at the first lookup and then kept; a change of language only swaps the index and tells
 * the listeners.
 */
#include "engine/system/Localization.h"

#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/system/Device.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace engine::Localization {
namespace {

constexpr std::array kCodes{"en", "it", "es"};
/// What each language puts between groups of three digits, in the order of `kCodes`.
constexpr std::array<std::string_view, kCodes.size()> kThousandsSeparators{",", ".", "."};

std::optional<std::size_t> IndexOf(std::string_view language) {
    const auto found = std::find(Languages().begin(), Languages().end(), language);
    return found == Languages().end() ? std::nullopt : std::optional<std::size_t>(found - Languages().begin());
}

using Table = std::map<std::string, std::array<std::string, kCodes.size()>, std::less<>>;

Table ReadTable() {
    Table table;
    for (const auto& file : Resources::List("texts")) {
        // Exceptions are off, so a failed parse gives a discarded value, which is not an object. A
        // file that cannot be read counts as empty text and ends there too: one bad file costs
        // only its own texts.
        const auto texts = nlohmann::json::parse(Resources::Text(file).value_or(""), nullptr, false);
        if (!texts.is_object()) {
            Console::Fault(file + " is not a table of texts");
            continue;
        }
        // A language that an entry lacks is stored as an empty text, so the key still counts as
        // present. When two files share a key, the one listed later replaces all its texts.
        for (const auto& entry : texts.items())
            for (std::size_t index = 0; index < kCodes.size(); ++index)
                table[entry.key()][index] = entry.value().value(kCodes[index], "");
    }
    return table;
}

const Table& Texts() {
    static const Table table = ReadTable();
    return table;
}

struct Choice {
    std::size_t index = IndexOf(Device::SystemLanguage()).value_or(0);
    Signal<> changed;
};

} // namespace

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> languages{"English", "Italian", "Spanish"};
    return languages;
}

const std::string& Current() {
    return Languages()[Service<Choice>().index];
}

bool SetCurrent(std::string_view language) {
    const auto index = IndexOf(language);
    // The index is stored before the signal goes out, so listeners already read the new language.
    // Choosing the current one again returns true and emits nothing.
    if (index && std::exchange(Service<Choice>().index, *index) != *index)
        Changed().Emit();
    return index.has_value();
}

Signal<>& Changed() {
    return Service<Choice>().changed;
}

std::string GroupDigits(std::string digits) {
    const std::string_view separator = kThousandsSeparators[Service<Choice>().index];
    const std::size_t firstDigit = !digits.empty() && digits.front() == '-' ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come. "-1234567" has
    // 8 characters: separators go in at 5 and at 2, giving "-1,234,567". With "-123" the start is
    // 1, no more than `firstDigit`, so none follows the minus. The count is signed because it runs
    // below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > static_cast<std::ptrdiff_t>(firstDigit);
         at -= 3)
        digits.insert(static_cast<std::size_t>(at), separator);
    return digits;
}

std::string Number(long long value) {
    return GroupDigits(std::to_string(value));
}

std::vector<std::string> KeysContaining(std::string_view part) {
    std::vector<std::string> keys;
    for (const auto& entry : Texts())
        if (entry.first.find(part) != std::string::npos)
            keys.push_back(entry.first);
    return keys;
}

bool Has(std::string_view key) {
    return Texts().contains(key);
}

std::optional<std::string> Find(std::string_view key) {
    if (const auto found = Texts().find(key); found != Texts().end())
        return found->second[Service<Choice>().index];
    if (!key.empty())
        Console::Fault("There is no text \"" + std::string(key) + "\"");
    return std::nullopt;
}

} // namespace engine::Localization
