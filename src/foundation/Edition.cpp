/*
 * Holds one edition for the whole process and derives each edition's names and backend ids from
 * its game. Current returns a copy, so one taken before SetCurrent keeps the earlier game.
 */
#include "foundation/Edition.h"

#include <fmt/core.h>

namespace {

Edition current(Edition::Game::Briscola);

} // namespace

Edition Edition::Current() {
    return current;
}

void Edition::SetCurrent(Edition edition) {
    current = edition;
}

std::optional<Edition> Edition::FromName(std::string_view name) {
    for (const Edition edition : {Edition(Game::Briscola), Edition(Game::Scopa)}) {
        // The match minds the case: "Scopa" finds nothing.
        if (edition.Name() == name) {
            return edition;
        }
    }
    return std::nullopt;
}

std::string Edition::Name() const {
    return IsBriscola() ? "briscola" : "scopa";
}

std::string Edition::Title() const {
    return IsBriscola() ? "Briscola" : "Scopa";
}

std::string Edition::Segment() const {
    return IsBriscola() ? "BRISCOLA" : "SCOPA";
}

std::string Edition::ExperienceCode(std::string_view kind) const {
    return fmt::format("{}_EXP_{}", Segment(), kind);
}

std::string Edition::MonthlyLeaderboardId(int level, int year, int month) const {
    // The month is padded to two digits, so 3 is written as 03.
    return fmt::format("MLDRBRD.LEV.{}.SEGMENT.{}.YEAR_MONTH.{}-{:02}", level, Segment(), year, month);
}
