/*
 * Turns a game command into text and back, and sorts a received message against a command held
 * here. The text has five pieces parted by '|'. Reading and comparing both go through
 * FivePieces(), which pads a short message with empty pieces and drops any past the fifth, so
 * indexing by `Piece` stays in range.
 */
#include "cardtable/online/CCommand.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace Text = engine::Text;

namespace {

constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;

enum Piece { Code, Param1, Param2, Param3, Time, PieceCount };

std::vector<std::string> FivePieces(std::string_view message) {
    std::vector<std::string> pieces = Text::Split(message, '|');
    pieces.resize(PieceCount);
    return pieces;
}

} // namespace

CCommand::CCommand(COMMANDS code, int p1, int p2, std::string p3, std::string p4)
    : command(code), param1(p1), param2(p2), param3(std::move(p3)), param4(std::move(p4)),
      timestamp(kTicksAt1970 + engine::Time::EpochMilliseconds() * kTicksPerMillisecond) {}

void CCommand::Set(COMMANDS code, int p1, int p2, std::string p3, std::string p4) {
    *this = CCommand(code, p1, p2, std::move(p3), std::move(p4));
}

std::string CCommand::GetTime() const {
    return std::to_string(timestamp | kUtcMark);
}

std::string CCommand::ToString() const {
    return fmt::format("{}|{}|{}|{}|{}", static_cast<int>(command), param1, param2, param3, GetTime());
}

CCommand CCommand::StringToCommand(std::string_view message) {
    const std::vector<std::string> pieces = FivePieces(message);
    const auto number = [&](Piece piece) { return Text::ToInt(pieces[piece]).value_or(0); };
    CCommand read(static_cast<COMMANDS>(number(Code)), number(Param1), number(Param2), pieces[Param3], {});
    // Takes off the UTC mark that GetTime() adds, so reading back a sent text gives the same
    // timestamp.
    read.timestamp = Text::ToLong(pieces[Time]).value_or(0) & (kUtcMark - 1);
    return read;
}

bool CCommand::SameCard(std::string_view remoteMessage) const {
    return FivePieces(remoteMessage)[Param3] == param3;
}

int CCommand::Compare(std::string_view remoteMessage) const {
    if (remoteMessage.find('|') == std::string_view::npos)
        return 0;
    const std::vector<std::string> theirs = FivePieces(remoteMessage);
    const std::vector<std::string> ours = FivePieces(ToString());
    if (std::equal(theirs.begin(), theirs.begin() + Time, ours.begin()))
        return 0;
    // With bit 62 set a time has 19 digits, so comparing two marked times as text orders them as
    // numbers. A positive result means that the message is the later one.
    return theirs[Time].compare(ours[Time]);
}
