#pragma once

#include <string_view>

/// Whether the text has the shape of a mail address, in time linear in its length.
///
/// Before the "@" stand dotted words, one letter, or one word of two or more characters. After it stand either four
/// numbers up to 255, or labels of two or more characters that begin with a letter and then two to four letters.
bool IsEmail(std::string_view address);
