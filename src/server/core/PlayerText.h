#pragma once

#include <optional>
#include <string>
#include <string_view>

// What players write for others to read, judged by the Unicode character database rather than by a list of our own.
// A "letter" here is one grapheme cluster: what a reader takes for one character, such as "é", "👨‍👩‍👦" or
// "స్త్రీ".
namespace server {

enum class NameProblem {
    TooShort,        ///< Fewer than three letters that can be seen.
    TooLong,         ///< More than 24 letters.
    HiddenCharacter, ///< A control, format, direction, unassigned or private character, or a space other than " ".
    StackedMarks,    ///< One letter carries so many marks that it spills over the lines around it.
};

const char* NameOfProblem(NameProblem problem);

/// The name in the composed form (NFC) that it is stored and compared in, or what is wrong with it. Blanks at its ends
/// are not counted; the caller trims them.
struct NameCheck {
    std::string name;
    std::optional<NameProblem> problem;
};
NameCheck CheckNickname(std::string_view name);

/// Whether a name would pass for the house: it holds the game's name, or words such as "support", "team" or "admin"
/// (in English, Italian or Spanish) stand in it as words of their own. It is read as a reader sees it, whatever the
/// case, the accents, letters of other scripts that look alike, digits and signs written for letters, the spaces, dots
/// and digits between its letters, and capitals that begin words written together.
bool IsReservedName(std::string_view name);

/// A chat line as others are to see it: composed, on one line, trimmed, with at most ten characters to a letter, and
/// without the embeddings, overrides and isolates that would turn it round or leak into the name beside it: each line
/// takes its direction from its own letters. Empty when nothing in it can be seen.
std::string ChatLine(std::string_view text);

} // namespace server
