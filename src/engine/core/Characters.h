#pragma once

#include <string_view>

namespace engine::Text {

/// Whether the text is one code point, and that a letter or a digit of any script.
bool IsLetterOrDigit(std::string_view codePoint);

} // namespace engine::Text
