/*
 * Turns a BCGSValue or a BCGSDictionary into JSON text. A fresh Serializer does the work for one
 * call: its Write overloads walk the value recursively and append to the shared builder_. Keys and
 * texts pass through TakeCodePoint and WriteCodePoint, which decode UTF-8 and escape whatever is
 * outside printable ASCII, so strings come out as plain ASCII.
 */
#include "backend/requests/json/BCGSJson.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <bit>
#include <cmath>

namespace {

/// Takes one code point off the front of `text`; malformed UTF-8 gives the replacement character.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t kReplacementCharacter = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits gives the length of the sequence: 0 for ASCII, 2 to 4 for a
    // lead byte. A count of 1 is a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3, so 0xE2 &
    // 0x0F gives 2, and the two continuation bytes extend it to 0x82 and then 0x20AC.
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it and a
        // valid character after a truncated one survives.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacementCharacter;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
    return isSurrogate || point > 0x10FFFF ? kReplacementCharacter : point;
}

} // namespace

class BCGSJson::Serializer {
public:
    template <class Value>
    static std::string Serialize(const Value& value) {
        Serializer serializer;
        serializer.Write(value);
        // A member is not moved implicitly on return, so without std::move the whole text would be
        // copied.
        return std::move(serializer.builder_);
    }

private:
    void Write(const BCGSValue& value) {
        std::visit([this](const auto& contents) { this->Write(contents); }, value.Contents());
    }

    void Write(std::monostate) { builder_ += "null"; }
    void Write(bool flag) { builder_ += flag ? "true" : "false"; }
    void Write(std::int64_t number) { builder_ += std::to_string(number); }

    void Write(double number) {
        // JSON has no literal for these values, so they are written as bare words that a strict
        // parser rejects.
        if (std::isnan(number))
            builder_ += "NaN";
        else if (std::isinf(number))
            builder_ += number > 0 ? "Infinity" : "-Infinity";
        else
            builder_ += fmt::format("{}", number);
    }

    void Write(BCGSValue::Date date) {
        Write(fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(date.time_since_epoch().count())));
    }

    void Write(const std::string& text) {
        builder_ += '"';
        for (std::string_view rest = text; !rest.empty();)
            WriteCodePoint(TakeCodePoint(rest));
        builder_ += '"';
    }

    void Write(const BCGSValue::List& list) {
        builder_ += '[';
        for (const BCGSValue& element : list) {
            if (&element != list.data())
                builder_ += ',';
            Write(element);
        }
        builder_ += ']';
    }

    void Write(const BCGSDictionary& dictionary) {
        builder_ += '{';
        for (const BCGSDictionary::Entry& entry : dictionary) {
            if (&entry != dictionary.begin())
                builder_ += ',';
            Write(entry.first);
            builder_ += ':';
            Write(entry.second);
        }
        builder_ += '}';
    }

    void WriteCodePoint(char32_t point) {
        constexpr std::u32string_view kEscaped = U"\"\\\b\t\n\f\r";
        constexpr std::string_view kEscapes = "\"\\btnfr";
        // The two tables run in parallel: a line feed is at index 4 of kEscaped, and index 4 of
        // kEscapes is the 'n' that follows the backslash.
        if (const std::size_t index = kEscaped.find(point); index != std::u32string_view::npos) {
            builder_ += '\\';
            builder_ += kEscapes[index];
        } else if (point >= U' ' && point <= U'~') {
            builder_ += static_cast<char>(point);
        } else if (point < 0x10000) {
            WriteCodeUnit(point);
        } else {
            // Points above 0xFFFF need a surrogate pair. For 0x1F600, 0xF600 >> 10 is 0x3D, which
            // gives d83d, and the low ten bits 0x200 give de00.
            WriteCodeUnit(0xD800 + ((point - 0x10000) >> 10));
            WriteCodeUnit(0xDC00 + (point & 0x3FF));
        }
    }

    void WriteCodeUnit(std::uint32_t unit) { builder_ += fmt::format("\\u{:04x}", unit); }

    std::string builder_;
};

std::string BCGSJson::To(const BCGSValue& value) {
    return Serializer::Serialize(value);
}

std::string BCGSJson::To(const BCGSDictionary& dictionary) {
    return Serializer::Serialize(dictionary);
}
