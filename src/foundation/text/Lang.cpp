/*
 * Looks up a key's text and fills its placeholders. The other overloads flatten their arguments
 * into one list of alternating placeholders and values, and the span version does the work.
 */
#include "foundation/text/Lang.h"

#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"

#include <map>

std::string Lang::_L(std::string_view key) {
    return _L(key, std::span<const std::string>());
}

std::string Lang::_L(std::string_view key, std::initializer_list<Argument> keyValues) {
    std::vector<std::string> texts;
    for (const Argument& argument : keyValues) {
        texts.push_back(argument.text);
    }
    return _L(key, texts);
}

std::string Lang::_L(std::string_view key, std::span<const std::string> keyValues) {
    std::optional<std::string> text = engine::Localization::Find(key);
    if (!text) {
        return std::string(key);
    }
    if (keyValues.size() % 2 != 0) {
        engine::Console::Error("keyValues length must be multiple of 2, maybe your are missing a value.");
        return std::string(key);
    }
    for (std::size_t i = 0; i < keyValues.size(); i += 2) {
        // Each pass works on the result of the one before, so a placeholder inside an earlier
        // value is filled too: with "A", "B", "B", "C" the text "A" becomes "B" and then "C".
        text = engine::Text::Replace(*text, keyValues[i], keyValues[i + 1]);
    }
    // Comes last, so it also converts a backslash and "n" that arrived with a value.
    return NewlineFix(*text);
}

std::string Lang::_L(std::string_view key, std::initializer_list<std::pair<Argument, Argument>> pairs) {
    std::vector<std::string> texts;
    for (const auto& [placeholder, value] : pairs) {
        texts.push_back(placeholder.text);
        texts.push_back(value.text);
    }
    return _L(key, texts);
}

std::string Lang::TranslateIfKey(std::string_view keyOrText) {
    // Asking first keeps plain text away from the lookup, which would report it as a key without a
    // text.
    return engine::Localization::Has(keyOrText) ? _L(keyOrText) : std::string(keyOrText);
}

std::string Lang::NewlineFix(std::string_view text) {
    return engine::Text::Replace(text, "\\n", "\n");
}

std::string Lang::LanguagePrefix() {
    static const std::map<std::string, std::string> kPrefixes{
        {"French", "fr"}, {"German", "de"}, {"Italian", "it"}, {"Portuguese", "pt"}, {"Spanish", "es"}};
    const auto prefix = kPrefixes.find(engine::Device::SystemLanguage());
    return prefix == kPrefixes.end() ? "en" : prefix->second;
}
