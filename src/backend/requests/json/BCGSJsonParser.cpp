/*
 * Reads JSON text by recursive descent. `Parse` takes one token and hands it to `ReadValue`, which
 * recurses through `ReadNested` for objects and lists, while the methods consume one shared,
 * shrinking view, `json_`. For a string `NextToken` removes only the opening quote, and for a
 * number nothing, so the matching reader must run next. Errors set `failed_` and empty the view,
 * which makes the open loops end by themselves, and `Parse` then discards the value.
 */
#include "backend/requests/json/BCGSJson.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& text, char32_t point) {
    // `tail` counts the bytes after the lead byte, each holding six bits: U+20AC has two and
    // becomes E2 82 AC.
    const int tail = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadMarks[tail] | (point >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
}

/// The sign may lead or trail. A word that is no number is 0.
double ToNumber(std::string_view word) {
    if (word == "NaN")
        return std::numeric_limits<double>::quiet_NaN();

    // `5-` reads as -5. Only one sign is removed, so `--5` fails the digit check below and gives
    // 0.
    const double sign = word.starts_with('-') || word.ends_with('-') ? -1 : 1;
    if (word.starts_with('-'))
        word.remove_prefix(1);
    else if (word.ends_with('-') || word.ends_with('+'))
        word.remove_suffix(1);

    if (word == "Infinity")
        return sign * std::numeric_limits<double>::infinity();
    // `from_chars` would accept words such as `inf` by itself, so a digit or point must come
    // first.
    if (word.empty() || !(IsDigit(word.front()) || word.front() == '.'))
        return 0;

    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? sign * number : 0;
}

} // namespace

class BCGSJson::Parser {
public:
    // Text after the first value is ignored. The flag is checked last because readers still return
    // some value after a failure.
    static std::optional<BCGSValue> Parse(std::string_view text) {
        Parser parser(text);
        BCGSValue value = parser.ReadValue(parser.NextToken());
        if (parser.failed_)
            return std::nullopt;
        return value;
    }

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_WORD
    };

    static constexpr std::string_view WHITE_SPACE = " \t\n\r";
    static constexpr std::string_view WORD_BREAK = " \t\n\r{}[],:\"";

    explicit Parser(std::string_view text) : json_(text) {}

    /// Dropping the rest of the text makes every open object and list end at its next token.
    void Fail() {
        failed_ = true;
        json_ = {};
    }

    char Take() {
        const char c = json_.front();
        json_.remove_prefix(1);
        return c;
    }

    std::string_view TakeWord() {
        const std::string_view word = json_.substr(0, json_.find_first_of(WORD_BREAK));
        json_.remove_prefix(word.size());
        return word;
    }

    /// Uses up the token, except a number, which is left for `ReadValue`.
    TOKEN NextToken() {
        if (json_.empty())
            Fail();
        // The search gives `npos` when only white space is left, and removing more than the size
        // would be undefined, hence `min`.
        json_.remove_prefix(std::min(json_.find_first_not_of(WHITE_SPACE), json_.size()));
        if (json_.empty())
            return TOKEN::NONE;

        const char first = json_.front();
        if (IsDigit(first) || first == '-' || first == 'I' || first == 'N')
            return TOKEN::NUMBER;
        if (WORD_BREAK.find(first) == std::string_view::npos)
            return WordToken(TakeWord());

        switch (Take()) {
        case '{': return TOKEN::CURLY_OPEN;
        case '}': return TOKEN::CURLY_CLOSE;
        case '[': return TOKEN::SQUARED_OPEN;
        case ']': return TOKEN::SQUARED_CLOSE;
        case ':': return TOKEN::COLON;
        case ',': return TOKEN::COMMA;
        default: return TOKEN::STRING;
        }
    }

    static TOKEN WordToken(std::string_view word) {
        if (word == "true")
            return TOKEN::TRUE;
        if (word == "false")
            return TOKEN::FALSE;
        return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
    }

    BCGSValue ReadValue(TOKEN token) {
        switch (token) {
        case TOKEN::CURLY_OPEN:
        case TOKEN::SQUARED_OPEN: return ReadNested(token);
        case TOKEN::STRING: return ReadString();
        case TOKEN::NUMBER: return ToNumber(TakeWord());
        case TOKEN::TRUE: return true;
        case TOKEN::FALSE: return false;
        // Stray punctuation counts as none as well, so `{"a":,"b":1}` reads `a` as none and goes
        // on to `b`.
        default: return {};
        }
    }

    BCGSValue ReadNested(TOKEN opening) {
        // Checked before counting, so 64 levels are read and the 65th fails; the counter stays
        // balanced on both ways out.
        if (depth_ == kMaxDepth) {
            Fail();
            return {};
        }
        ++depth_;
        BCGSValue value = opening == TOKEN::CURLY_OPEN ? ReadObject() : ReadArray();
        --depth_;
        return value;
    }

    BCGSValue ReadObject() {
        BCGSDictionary object;
        for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
            if (token == TOKEN::COMMA)
                continue;
            if (token != TOKEN::STRING)
                return {};
            std::string key = ReadString();
            if (NextToken() != TOKEN::COLON)
                return {};
            object.Set(std::move(key), ReadValue(NextToken()));
        }
        return object;
    }

    BCGSValue ReadArray() {
        BCGSValue::List list;
        for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
            // `NONE` is an unknown word or the end of the text. A `null` has its own token and
            // becomes an element.
            if (token == TOKEN::NONE)
                return {};
            if (token != TOKEN::COMMA)
                list.push_back(ReadValue(token));
        }
        return list;
    }

    std::string ReadString() {
        std::string text;
        // `NextToken` took the opening quote. When the closing one is missing, an enclosing object
        // or list fails at its next token.
        while (!json_.empty()) {
            const char c = Take();
            if (c == '"')
                break;
            if (c != '\\')
                text += c;
            else if (!json_.empty())
                ReadEscape(text);
        }
        return text;
    }

    // An unknown escape is dropped with all bytes of its character, so that no broken UTF-8
    // remains.
    void ReadEscape(std::string& text) {
        // The two texts match by position, with `n` and the line feed both at index 5, so change
        // them together.
        constexpr std::string_view kEscapes = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        const char c = Take();
        if (c == 'u')
            AppendUtf8(text, ReadCodePoint());
        else if (const std::size_t index = kEscapes.find(c); index != std::string_view::npos)
            text += kMeanings[index];
        else
            while (!json_.empty() && (json_.front() & 0xC0) == 0x80)
                Take();
    }

    char32_t ReadCodePoint() {
        const char32_t unit = ReadCodeUnit();
        if (IsHighSurrogate(unit) && json_.starts_with("\\u")) {
            const std::string_view afterHigh = json_;
            json_.remove_prefix(2);
            // `D83D` followed by `DE00` gives 10000 + F400 + 200 = 1F600, all in hex.
            if (const char32_t low = ReadCodeUnit(); IsLowSurrogate(low))
                return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            // The second escape was no partner, so it is read again by itself. After a failure the
            // view must stay empty.
            if (!failed_)
                json_ = afterHigh;
        }
        return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : unit;
    }

    char32_t ReadCodeUnit() {
        constexpr std::size_t kDigits = 4;
        unsigned unit = 0;
        // `from_chars` stops at the first character that is no hex digit, so the end pointer shows
        // whether all four were.
        if (json_.size() < kDigits ||
            std::from_chars(json_.data(), json_.data() + kDigits, unit, 16).ptr != json_.data() + kDigits) {
            Fail();
            return 0;
        }
        json_.remove_prefix(kDigits);
        return unit;
    }

    std::string_view json_;
    int depth_ = 0;
    bool failed_ = false;
};

std::optional<BCGSValue> BCGSJson::From(std::string_view text) {
    return Parser::Parse(text);
}
