/*
 * Judges an address by splitting it, first at the "@" and then each half at its dots, and testing
 * the pieces with small predicates. Nothing is looked up, so a well-formed address without a
 * mailbox passes.
 */
#include "screens/settings/EmailAddress.h"

#include "engine/core/Characters.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace {

namespace Text = engine::Text;

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Letters and digits of any script, "_" and "-".
bool IsWord(const std::string& text) {
    const auto belongs = [](const std::string& character) {
        return character == "_" || character == "-" || Text::IsLetterOrDigit(character);
    };
    return !text.empty() && std::ranges::all_of(Text::CodePoints(text), belongs);
}

// A lone character must be an ASCII letter: "a" passes and "7" does not, yet "7a" does.
bool IsLocalPart(const std::string& text) {
    return std::ranges::all_of(Text::Split(text, '.'), IsWord) && !text.empty() &&
           (Text::Length(text) > 1 || IsLetter(text.front()));
}

bool IsOctet(const std::string& text) {
    constexpr int kLargest = 255;
    // The length is tested before the conversion, so ToInt gets at most three digits: "255"
    // passes, "256" and "1234" fail.
    return !text.empty() && text.size() <= 3 && std::ranges::all_of(text, IsDigit) && Text::ToInt(text) <= kLargest;
}

bool IsLabel(const std::string& text) {
    return Text::Length(text) > 1 && IsLetter(text.front()) && IsWord(text);
}

bool IsTopLevel(const std::string& text) {
    return text.size() >= 2 && text.size() <= 4 && std::ranges::all_of(text, IsLetter);
}

bool IsDomain(const std::string& text) {
    const auto labels = Text::Split(text, '.');
    if (labels.size() == 4 && std::ranges::all_of(labels, IsOctet))
        return true;
    return labels.size() > 1 && std::all_of(labels.begin(), labels.end() - 1, IsLabel) && IsTopLevel(labels.back());
}

} // namespace

bool IsEmail(std::string_view address) {
    const auto halves = Text::Split(address, '@');
    return halves.size() == 2 && IsLocalPart(halves[0]) && IsDomain(halves[1]);
}
