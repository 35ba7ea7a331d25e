#pragma once

#include "engine/core/Text.h"
#include "foundation/text/Lang.h"

namespace briscola {

/// A placeholder and the text that replaces it.
struct LMarker {
    std::string marker;
    std::string text;
};

/// The older text function, which translates nothing: the key is the text.
namespace Lang {

inline std::string _L(std::string_view key, std::initializer_list<LMarker> markers = {}) {
    std::string text = ::Lang::NewlineFix(key);
    for (const LMarker& filled : markers)
        text = engine::Text::Replace(text, filled.marker, filled.text);
    return text;
}

/// The device's language: "it", "es", or "en" for any other.
inline std::string LanguagePrefix() {
    const std::string prefix = ::Lang::LanguagePrefix();
    return prefix == "it" || prefix == "es" ? prefix : "en";
}

} // namespace Lang
} // namespace briscola
