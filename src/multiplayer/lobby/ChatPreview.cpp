/*
 * Keeps the newest chat lines as markup, dropping the oldest when a fourth arrives.
 */
#include "multiplayer/lobby/ChatPreview.h"

#include "engine/core/Text.h"
#include "engine/system/Localization.h"

#include <fmt/core.h>

namespace {

constexpr std::size_t kLines = 3;
constexpr std::size_t kLongestWholeLine = 70;
constexpr std::size_t kShortenedText = 40;

} // namespace

void ChatPreview::Add(std::string_view name, std::string_view text) {
    using namespace engine;
    // Name and text count together: 10 + 60 characters stay whole, 10 + 61 are cut.
    const bool isLong = Text::Length(name) + Text::Length(text) > kLongestWholeLine;
    const std::string shown = isLong ? Text::Left(text, kShortenedText) + "..." : std::string(text);

    if (lines_.size() == kLines)
        lines_.erase(lines_.begin());
    // Escaping follows the cut, which could otherwise split an escape sequence.
    lines_.push_back(fmt::format("{}: <color=#99CCFF>{}</color>", Markup::Escape(name), Markup::Escape(shown)));
}
