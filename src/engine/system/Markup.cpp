/*
 * Turns the markup of the app's texts into Qt styled text or plain text, and escapes outside text
 * for use in it. One scanner cuts the markup into recognised tags and the stretches between them;
 * the two conversions differ in what they do with each. Brackets that form no known tag stay in
 * the text and are shown as written. Each stretch is unescaped by the scanner, so escaping and
 * unescaping must stay a matched pair.
 */
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/io/Picture.h"
#include "engine/io/Resources.h"
#include "engine/qt/StyledText.h"
#include "engine/system/Localization.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

/// Styled text knows only seven sizes, of which 3 is the label's own.
int SizeStep(int percent) {
    // The step is the number of thresholds reached: 100 reaches 0, 75 and 90, which makes 3; 120
    // also reaches 110, which makes 4.
    constexpr int kSmallestOfStep[] = {0, 75, 90, 110, 135, 175, 220};
    return static_cast<int>(std::count_if(std::begin(kSmallestOfStep), std::end(kSmallestOfStep),
                                          [&](int smallest) { return percent >= smallest; }));
}

/// In the long form, name="Coin_Earn", the word before the underscore names the icon.
std::string SpriteArt(std::string_view attribute, std::string_view value) {
    // The search starts after the opening quote and also stops at the closing one, so a name
    // without an underscore works. In "Coin_Earn", quotes included, the underscore is at 5, so 4
    // characters from 1 are taken: Coin.
    if (attribute == "sprite name" && value.starts_with('"'))
        return "icons/" + Text::Lower(value.substr(1, value.find_first_of("_\"", 1) - 1));
    return attribute == "sprite" ? fmt::format("icons/{}", value) : "";
}

// Takes a tag without its angle brackets. An empty result tells the scanner to leave the tag in
// the text. Colour and size both open a font element, which is why their closing tags become the
// same one.
std::optional<std::string> StyledTag(std::string_view tag, int pixelSize) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // A tag without an equals sign is all name; the `min` then keeps the start within the tag,
    // where `substr` would otherwise throw, and the value is empty.
    const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    for (const std::string_view plain : {"b", "/b", "i", "/i", "u", "/u"})
        if (tag == plain)
            return fmt::format("<{}>", tag);
    if (tag == "/color" || tag == "/size")
        return "</font>";
    if (name == "color" && Color::Parse(value))
        return fmt::format("<font color=\"{}\">", value);
    if (const auto percent = Text::ToInt(value.substr(0, value.find('%'))); name == "size" && percent)
        return fmt::format("<font size=\"{}\">", SizeStep(*percent));
    // The picture is a fifth larger than the text: 36 pixels at a pixel size of 30. When the art
    // does not exist, the tag itself is shown.
    if (const std::string art = SpriteArt(name, value); !art.empty() && Picture::Exists(art))
        return fmt::format("<img src=\"file://{0}.png\" width=\"{1}\" height=\"{1}\" align=\"middle\">",
                           (Resources::Folder() / "art" / art).string(), pixelSize * 6 / 5);
    return std::nullopt;
}

// The ampersand is undone last. Undone first, "&amp;lt;" would become "&lt;" and then a bracket,
// though the text meant the four characters.
std::string Unescape(std::string_view text) {
    return Text::Replace(Text::Replace(Text::Replace(text, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
}

/// Hands each of our tags, as styled text, and each stretch between them, as plain text, to the two callbacks.
template <class OnTag, class OnText>
void Scan(std::string_view markup, int pixelSize, OnTag onTag, OnText onText) {
    // `written` marks the end of what has been handed on, and moves only past a recognised tag. In
    // "a<3 <b>x" the first bracket gives no tag and the search goes on just behind it; the second
    // gives b, and "a<3 " goes out whole as text.
    std::size_t written = 0;
    for (auto open = markup.find('<'); open != std::string_view::npos; open = markup.find('<', open + 1)) {
        const auto close = markup.find('>', open);
        if (close == std::string_view::npos)
            break;
        if (const auto tag = StyledTag(markup.substr(open + 1, close - open - 1), pixelSize)) {
            onText(Unescape(markup.substr(written, open - written)));
            onTag(*tag);
            written = close + 1;
        }
    }
    onText(Unescape(markup.substr(written)));
}

constexpr const char* kEmojiSize = "<size=120%>";

// Expects exactly one code point, whose length in bytes selects the form. The masks strip the
// marker bits: E2 98 80 gives 0x2000 + 0x600 + 0, which is 0x2600.
char32_t Decode(std::string_view utf8) {
    const auto byte = [&](std::size_t index) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[index])); };
    switch (utf8.size()) {
    case 2: return ((byte(0) & 0x1FU) << 6U) | (byte(1) & 0x3FU);
    case 3: return ((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU);
    case 4:
        return ((byte(0) & 0x07U) << 18U) | ((byte(1) & 0x3FU) << 12U) | ((byte(2) & 0x3FU) << 6U) | (byte(3) & 0x3FU);
    default: return utf8.empty() ? 0 : byte(0);
    }
}

/// The blocks of pictographs, which our faces do not draw.
bool IsPictograph(char32_t point) {
    return (point >= 0x1F000 && point <= 0x1FAFF) || (point >= 0x2600 && point <= 0x27BF) ||
           (point >= 0x2300 && point <= 0x23FF) || (point >= 0x2B00 && point <= 0x2BFF);
}

/// What joins, varies or tags the pictograph before it.
bool ContinuesEmoji(char32_t point) {
    return point == 0x200D || point == 0xFE0F || point == 0x20E3 || (point >= 0xE0020 && point <= 0xE007F);
}

} // namespace

// The ampersand must go first, or it would escape those that the other two replacements put in.
std::string Markup::Escape(std::string_view text) {
    return Text::Replace(Text::Replace(Text::Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string Markup::EscapeSizingEmoji(std::string_view text) {
    std::string markup;
    bool inEmoji = false;
    for (const std::string& character : Text::CodePoints(text)) {
        const char32_t point = Decode(character);
        // A joiner or variation selector counts only after a pictograph. It thus stays inside the
        // same size tag and the sequence is not cut in two; elsewhere it is ordinary text.
        const bool isEmoji = IsPictograph(point) || (inEmoji && ContinuesEmoji(point));
        if (isEmoji != inEmoji)
            markup += isEmoji ? kEmojiSize : "</size>";
        inEmoji = isEmoji;
        markup += Escape(character);
    }
    // A text that ends in a pictograph still has its size tag open.
    return inEmoji ? markup + "</size>" : markup;
}

std::string Markup::ToPlain(std::string_view markup) {
    std::string plain;
    Scan(
        markup, 0, [](const std::string&) {}, [&](const std::string& text) { plain += text; });
    return plain;
}

std::string ToStyledText(std::string_view markup, int pixelSize) {
    std::string styled;
    // The scanner hands over unescaped text, so it is escaped again for Qt. Line breaks are
    // replaced after that, or the brackets of their tag would be escaped as well.
    Scan(
        markup, pixelSize, [&](const std::string& tag) { styled += tag; },
        [&](const std::string& text) { styled += Text::Replace(Markup::Escape(text), "\n", "<br>"); });
    return styled;
}

} // namespace engine
