/*
 * Counts, cuts, searches and splits UTF-8 strings, and converts them to and from numbers and
 * encoded forms. Counting and cutting rest on one test for the first byte of a code point, and the
 * number readers share one parser. Letter case, hashing and encoding go through Qt. No state is
 * kept between calls.
 */
#include "engine/core/Text.h"

#include "engine/qt/Strings.h"

#include <QCryptographicHash>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::Text {
namespace {

bool StartsCodePoint(char byte) {
    // Bytes after the first of a code point have the bits 10xxxxxx. In "é", which is C3 A9, only
    // C3 passes.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // `from_chars` takes a minus but no plus, so one plus is skipped here. "+-5" keeps its plus
    // and is therefore refused.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-"))
        ++begin;
    Number number{};
    const auto result = std::from_chars(begin, end, number);
    // The end must be reached as well: "12px" stops at the "p" and gives nothing. Empty text and
    // numbers too large for the type fail through `ec`.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCodePoint));
}

std::string Left(std::string_view text, std::size_t count) {
    for (std::size_t index = 0; index < text.size(); ++index)
        if (StartsCodePoint(text[index]) && count-- == 0)
            return std::string(text.substr(0, index));
    return std::string(text);
}

std::vector<std::string> CodePoints(std::string_view text) {
    std::vector<std::string> points;
    for (const char byte : text) {
        // Text that begins in the middle of a code point still gets a first piece, so `back()` has
        // something to add to.
        if (StartsCodePoint(byte) || points.empty())
            points.emplace_back();
        points.back() += byte;
    }
    return points;
}

std::string Lower(std::string_view text) {
    return ToQt(text).toLower().toStdString();
}

std::string Upper(std::string_view text) {
    return ToQt(text).toUpper().toStdString();
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return ToQt(left).compare(ToQt(right), Qt::CaseInsensitive) == 0;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 for ever, so the text is then returned as it is. Text
    // put in is not searched again.
    for (auto at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    std::vector<std::string> pieces;
    // With `<=`, a separator at the end yields a last empty piece: "a," gives "a" and "". Empty
    // text gives one empty piece under `Keep` and none under `Drop`.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start || empties == Empties::Keep)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces)
        joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    return joined;
}

std::optional<int> ToInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<long long> ToLong(std::string_view text) {
    return Parse<long long>(text);
}

std::optional<double> ToDouble(std::string_view text) {
    const auto number = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string Md5(std::string_view bytes) {
    return QCryptographicHash::hash(ToBytes(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string ToBase64(std::string_view bytes) {
    return ToBytes(bytes).toBase64().toStdString();
}

std::optional<std::string> FromBase64(std::string_view text) {
    // One wrong character fails the whole text instead of being skipped.
    const auto result = QByteArray::fromBase64Encoding(ToBytes(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded.toStdString()) : std::nullopt;
}

std::string UrlEncode(std::string_view text) {
    return ToBytes(text).toPercentEncoding().toStdString();
}

std::string UrlDecode(std::string_view text) {
    return QByteArray::fromPercentEncoding(ToBytes(text)).toStdString();
}

} // namespace engine::Text
