/*
 * Small string helpers that work byte by byte on ASCII and return a changed copy, so multi-byte
 * UTF-8 characters pass through whole.
 */
#include "server/core/Text.h"

#include <algorithm>

namespace server {

std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ' ');
    return text;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Replaced(std::string text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value containing the placeholder is not
    // expanded again. The placeholder must not be empty, or the loop would not end.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace server
