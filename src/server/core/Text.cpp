#include "server/core/Text.h"

#include <algorithm>
#include <bit>

namespace server {

std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !points.empty())
            points.back() = (points.back() << 6) | (byte & 0x3Fu);
        else
            points.push_back(byte & (0x7Fu >> leadingOnes));
    }
    return points;
}

bool HasHiddenCharacters(std::string_view text) {
    const std::u32string points = CodePoints(text);
    return std::any_of(points.begin(), points.end(), [](char32_t c) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        const bool invisible = (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
        const bool breaksOrTurns = c >= 0x2028 && c <= 0x202E;
        return control || invisible || breaksOrTurns;
    });
}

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
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace server
