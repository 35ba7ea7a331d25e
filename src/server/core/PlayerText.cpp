#include "server/core/PlayerText.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace server {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 24;
/// A letter with its accents, or the longest emoji sequences with skin tones, stays well within this.
constexpr std::size_t kMostInOneLetter = 10;
constexpr UChar32 kJoiner = 0x200D;
constexpr UChar32 kNonJoiner = 0x200C;
constexpr UChar32 kBrailleBlank = 0x2800;
constexpr std::uint8_t kViramaClass = 9;

/// The game's own name reads as the house's wherever it stands in a name.
constexpr std::string_view kGameName = "Fenwaldo";
/// Words that speak for the house when they stand on their own, in the languages that the game speaks.
constexpr std::string_view kHouseWords[] = {
    "support",  "team",       "staff",   "admin",     "administrator",  "administration",  "moderator",  "official",
    "supporto", "assistenza", "squadra", "personale", "amministratore", "amministrazione", "moderatore", "ufficiale",
    "soporte",  "asistencia", "equipo",  "personal",  "administrador",  "administración",  "moderador",  "oficial"};

using Letter = std::vector<UChar32>;

bool IsIn(UChar32 c, std::uint32_t categories) {
    return (U_MASK(u_charType(c)) & categories) != 0;
}

bool IsMark(UChar32 c) {
    return IsIn(c, U_GC_M_MASK);
}

bool IsVariationSelector(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR);
}

/// Draws nothing, or changes how the text around it is drawn. The plain space is not hidden.
bool IsHidden(UChar32 c) {
    constexpr std::uint32_t kUnseen = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CN_MASK | U_GC_CO_MASK | U_GC_CS_MASK |
                                      U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_ZS_MASK;
    if (c == ' ')
        return false;
    return IsIn(c, kUnseen) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c == kBrailleBlank;
}

/// A letter that a reader sees: its first character is neither hidden, a space, nor a mark with nothing to sit on.
bool IsVisible(const Letter& letter) {
    const UChar32 base = letter.front();
    return !IsHidden(base) && !IsMark(base) && !u_isUWhiteSpace(base);
}

bool IsPictograph(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool JoinsWhatFollows(UChar32 c) {
    const auto type = static_cast<UJoiningType>(u_getIntPropertyValue(c, UCHAR_JOINING_TYPE));
    return type == U_JT_DUAL_JOINING || type == U_JT_LEFT_JOINING;
}

/// A joiner or non-joiner inside a letter is needed after a virama (the scripts of India), a non-joiner after a
/// letter that would otherwise join the next one (Persian), and a joiner between two pictographs of one emoji.
bool IsNeededJoiner(const Letter& letter, std::size_t at) {
    const UChar32 c = letter[at];
    if (at == 0 || (c != kJoiner && c != kNonJoiner))
        return false;
    const UChar32 before = letter[at - 1];
    if (u_getCombiningClass(before) == kViramaClass)
        return true;
    if (c == kNonJoiner)
        return JoinsWhatFollows(before);
    return at + 1 < letter.size() && IsPictograph(letter[at + 1]);
}

bool IsAllowedInName(const Letter& letter, std::size_t at) {
    const UChar32 c = letter[at];
    if (at > 0 && IsVariationSelector(c))
        return true;
    return !IsHidden(c) || IsNeededJoiner(letter, at);
}

icu::UnicodeString Composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    if (U_FAILURE(status))
        return source;
    icu::UnicodeString composed = nfc->normalize(source, status);
    return U_SUCCESS(status) ? composed : source;
}

std::vector<Letter> Letters(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    std::vector<Letter> letters;
    if (U_FAILURE(status)) {
        for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1))
            letters.push_back({text.char32At(at)});
        return letters;
    }
    breaks->setText(text);
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        Letter& letter = letters.emplace_back();
        for (int32_t at = start; at < end; at = text.moveIndex32(at, 1))
            letter.push_back(text.char32At(at));
    }
    return letters;
}

std::string Utf8(const std::vector<Letter>& letters) {
    icu::UnicodeString text;
    for (const Letter& letter : letters)
        for (const UChar32 c : letter)
            text.append(c);
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::optional<NameProblem> ProblemOf(const std::vector<Letter>& letters) {
    int visible = 0;
    for (const Letter& letter : letters) {
        for (std::size_t at = 0; at < letter.size(); ++at)
            if (!IsAllowedInName(letter, at))
                return NameProblem::HiddenCharacter;
        const bool isSpace = letter.front() == ' ';
        if (letter.size() > kMostInOneLetter || (isSpace && letter.size() > 1) || IsMark(letter.front()))
            return NameProblem::StackedMarks;
        visible += isSpace ? 0 : 1;
    }
    if (std::ssize(letters) > kLongestName)
        return NameProblem::TooLong;
    if (visible < kShortestName)
        return NameProblem::TooShort;
    return std::nullopt;
}

/// Direction marks (LRM, RLM, ALM) only steer the blanks and digits beside them, and mixed text needs them.
bool IsDirectionControl(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) && c != 0x200E && c != 0x200F && c != 0x061C;
}

Letter ForChat(const Letter& letter) {
    Letter kept;
    for (const UChar32 c : letter) {
        if (IsDirectionControl(c) || kept.size() == kMostInOneLetter)
            continue;
        const bool breaksLine = IsIn(c, U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK);
        kept.push_back(breaksLine ? ' ' : c);
    }
    return kept;
}

struct SpoofCheckerDeleter {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Null where ICU has no data for it; names are then read without the look-alikes.
const USpoofChecker* LookAlikes() {
    static const std::unique_ptr<USpoofChecker, SpoofCheckerDeleter> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, SpoofCheckerDeleter> opened(uspoof_open(&status));
        return U_SUCCESS(status) ? std::move(opened) : nullptr;
    }();
    return checker.get();
}

/// Folds what a reader does not tell apart: case, width and ligatures, then letters that look alike (Cyrillic "а" and
/// Latin "a", "0" and "O", "rn" and "m"), then accents.
icu::UnicodeString Folded(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* caseless = icu::Normalizer2::getNFKCCasefoldInstance(status);
    const icu::Normalizer2* decomposed = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    if (U_FAILURE(status))
        return folded.foldCase();
    folded = caseless->normalize(folded, status);
    if (const USpoofChecker* lookAlikes = LookAlikes()) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(lookAlikes, 0, folded, skeleton, &status);
        if (U_SUCCESS(status))
            folded = caseless->normalize(skeleton, status);
    }
    icu::UnicodeString bare = decomposed->normalize(folded, status);
    return U_SUCCESS(status) ? bare : folded;
}

/// The letter that a digit or a sign stands for where it is written in place of one ("4dmin", "$taff", "T3am").
UChar32 LetterMeant(UChar32 c) {
    switch (c) {
    case '4':
    case '@': return 'a';
    case '3': return 'e';
    case '5':
    case '$': return 's';
    case '7': return 't';
    case '!': return 'i';
    default: return c;
    }
}

/// The text as a reader spells it out: with the letters that digits and signs stand for, and a space where a capital
/// begins a word within another ("AnnaSupport").
std::string SpeltOut(std::string_view text) {
    const icu::UnicodeString written = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    icu::UnicodeString spelt;
    UChar32 before = 0;
    for (int32_t at = 0; at < written.length(); at = written.moveIndex32(at, 1)) {
        const UChar32 c = LetterMeant(written.char32At(at));
        if (u_isupper(c) && u_islower(before))
            spelt.append(UChar32(' '));
        spelt.append(c);
        before = c;
    }
    std::string utf8;
    return spelt.toUTF8String(utf8);
}

/// The runs of letters in a folded text. Spaces, digits and every other sign only part them.
std::vector<std::u32string> Words(std::string_view text) {
    const icu::UnicodeString folded = Folded(SpeltOut(text));
    std::vector<std::u32string> words(1);
    for (int32_t at = 0; at < folded.length(); at = folded.moveIndex32(at, 1)) {
        UChar32 c = folded.char32At(at);
        if (IsMark(c))
            continue;
        if (!u_isalpha(c)) {
            if (!words.back().empty())
                words.emplace_back();
            continue;
        }
        // The look-alikes fold "I", "1" and "|" into "l", which reads as "i" beside most letters.
        words.back().push_back(c == 'l' ? U'i' : static_cast<char32_t>(c));
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

std::u32string Joined(const std::vector<std::u32string>& words) {
    std::u32string joined;
    for (const std::u32string& word : words)
        joined += word;
    return joined;
}

/// Whether the text is one of the words, or several of them written together ("supportteam").
bool IsMadeOf(const std::u32string& text, const std::set<std::u32string>& words) {
    std::vector<bool> reached(text.size() + 1);
    reached[0] = true;
    for (std::size_t start = 0; start < text.size(); ++start)
        for (const std::u32string& word : words)
            if (reached[start] && text.compare(start, word.size(), word) == 0)
                reached[start + word.size()] = true;
    return reached.back();
}

} // namespace

bool IsReservedName(std::string_view name) {
    static const std::u32string gameName = Joined(Words(kGameName));
    static const std::set<std::u32string> houseWords = [] {
        std::set<std::u32string> words = {gameName};
        for (const std::string_view word : kHouseWords)
            words.insert(Joined(Words(word)));
        return words;
    }();
    const std::vector<std::u32string> words = Words(name);
    if (Joined(words).find(gameName) != std::u32string::npos)
        return true;
    // Words spelt apart ("S u p p o r t", "Mod erator") are read together too.
    for (std::size_t first = 0; first < words.size(); ++first) {
        std::u32string run;
        for (std::size_t last = first; last < words.size(); ++last)
            if (IsMadeOf(run += words[last], houseWords))
                return true;
    }
    return false;
}

const char* NameOfProblem(NameProblem problem) {
    switch (problem) {
    case NameProblem::TooShort: return "TOO_SHORT";
    case NameProblem::TooLong: return "TOO_LONG";
    case NameProblem::HiddenCharacter: return "HIDDEN_CHARACTER";
    case NameProblem::StackedMarks: return "STACKED_MARKS";
    }
    return "INVALID_NAME";
}

NameCheck CheckNickname(std::string_view name) {
    // Even the longest letters cannot make a name of this many bytes.
    constexpr std::size_t kMostBytes = kLongestName * kMostInOneLetter * 4;
    if (name.size() > kMostBytes)
        return {.problem = NameProblem::TooLong};
    const std::vector<Letter> letters = Letters(Composed(name));
    return {.name = Utf8(letters), .problem = ProblemOf(letters)};
}

std::string ChatLine(std::string_view text) {
    std::vector<Letter> letters;
    for (const Letter& letter : Letters(Composed(text)))
        if (Letter kept = ForChat(letter); !kept.empty())
            letters.push_back(std::move(kept));
    const auto blank = [](const Letter& letter) { return u_isUWhiteSpace(letter.front()) || IsHidden(letter.front()); };
    while (!letters.empty() && blank(letters.back()))
        letters.pop_back();
    const auto first = std::find_if_not(letters.begin(), letters.end(), blank);
    letters.erase(letters.begin(), first);
    if (std::none_of(letters.begin(), letters.end(), IsVisible))
        return {};
    return Utf8(letters);
}

} // namespace server
