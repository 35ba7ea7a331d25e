#pragma once

#include <string>
#include <string_view>

// The texts here are valid UTF-8: they all come out of the JSON reader.
namespace server {

/// The text with a blank in place of every control character.
std::string OnOneLine(std::string text);
std::string Trimmed(std::string_view text);
std::string AsciiLower(std::string text);
std::string Replaced(std::string text, std::string_view placeholder, std::string_view value);

} // namespace server
