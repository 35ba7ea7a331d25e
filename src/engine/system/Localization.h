#pragma once

#include "engine/core/Signal.h"

#include <optional>
#include <string>
#include <vector>

/// The language tables, read from assets/texts/.
namespace engine::Localization {

/// "English", "Italian", "Spanish".
const std::vector<std::string>& Languages();
/// At first the device's language if it is one of ours, else English.
const std::string& Current();
/// False, and no change, for a language that we do not have.
bool SetCurrent(std::string_view language);
Signal<>& Changed();

/// A whole number with its thousands grouped as readers of the current language expect: "12,500" in English,
/// "12.500" in Italian and Spanish. The one place where the app writes an amount for a reader.
std::string Number(long long value);
/// The same for a run of digits, which may begin with a minus.
std::string GroupDigits(std::string digits);

bool Has(std::string_view key);
std::vector<std::string> KeysContaining(std::string_view part);
/// The text in the current language. Asking for a missing key that is not empty is a fault; use `Has` for a key that
/// comes from outside.
std::optional<std::string> Find(std::string_view key);

} // namespace engine::Localization

/// The markup of our own texts: <b>, <i>, <u>, <color=#RRGGBB>, <size=120%> and <sprite=coin>, which shows the picture
/// "icons/coin" in the line.
namespace engine::Markup {

/// Makes outside text show literally when it is put into markup.
std::string Escape(std::string_view text);
/// The same, and draws its emoji at the size of the letters around them: the colour emoji font draws its pictures
/// to fit a line's height, a fifth smaller than the letters.
std::string EscapeSizingEmoji(std::string_view text);
/// What a reader sees: no tags, and escapes undone.
std::string ToPlain(std::string_view markup);

} // namespace engine::Markup
