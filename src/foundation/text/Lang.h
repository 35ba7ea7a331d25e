#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// Texts in the current language.
///
///     Lang::_L("TEXT_DAY", {"[%day]", 3});
namespace Lang {

/// A placeholder, or the text or number that fills it.
struct Argument {
    Argument(const char* value) : text(value) {}
    Argument(std::string value) : text(std::move(value)) {}
    Argument(std::string_view value) : text(value) {}
    Argument(int value) : text(std::to_string(value)) {}

    std::string text;
};

/// The key's text. A key without one comes back unchanged, and the engine reports it as a defect.
std::string _L(std::string_view key);

/// The key's text with its placeholders filled, one after the other. Placeholders and values alternate; an odd number
/// of them gives the key. Values are not escaped: see `engine::Markup::Escape`.
std::string _L(std::string_view key, std::initializer_list<Argument> keyValues);
std::string _L(std::string_view key, std::span<const std::string> keyValues);
std::string _L(std::string_view key, std::initializer_list<std::pair<Argument, Argument>> pairs);

/// For a text from outside that may or may not be a key: its translation if it has one, else itself.
std::string TranslateIfKey(std::string_view keyOrText);

/// Turns each backslash followed by "n" into a line break.
std::string NewlineFix(std::string_view text);

/// The *device's* language: "fr", "de", "it", "pt", "es", or "en" for any other.
std::string LanguagePrefix();

} // namespace Lang
