/*
 * Seeds the generator of a deck handler and converts whole decks to and from text. Both text forms
 * share one separator and one splitter: the compact functions only shorten or lengthen the names
 * around DeckToString and StringToDeck. A deck survives the compact round trip as long as its
 * names are a suit word followed by a number.
 */
#include "cardtable/cards/HandleDataDeckBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/log/CLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

constexpr char kSeparator = '|';
constexpr int kLowestDraw = 100;
constexpr int kDrawLimit = 15'000;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

HandleDataDeckBase::HandleDataDeckBase(int seed)
    : r(seed != 0 ? seed : engine::Random::Range(1, std::numeric_limits<int>::max())) {
    CLog::Log("Game", " NEW SEED: " + std::to_string(seed));
}

int HandleDataDeckBase::GenerateSeed() {
    using namespace std::chrono;
    const auto now = engine::Time::UtcNow() + engine::Time::UtcOffset();
    const sys_days today = floor<days>(now);
    // The + 1 makes 1 January day 1 instead of day 0.
    const auto dayOfYear = (today - sys_days(year_month_day(today).year() / January / 1)).count() + 1;
    const auto millisecond = duration_cast<milliseconds>(now - floor<seconds>(now)).count();
    // The lowest sum is 100 + 0 + 1 = 101; the highest is 14999 + 999 + 366 = 16364, in a leap
    // year.
    return engine::Random::Range(kLowestDraw, kDrawLimit) + static_cast<int>(millisecond + dayOfYear);
}

std::string HandleDataDeckBase::DeckToString(const CardNames& deck) {
    return fmt::format("{}", fmt::join(deck, "|"));
}

CardNames HandleDataDeckBase::StringToDeck(std::string_view deck) {
    CardNames names;
    while (!deck.empty()) {
        // Without a further separator find gives npos, and the minimum then takes the whole rest
        // as the last name.
        const size_t length = std::min(deck.find(kSeparator), deck.size());
        if (length > 0)
            names.emplace_back(deck.substr(0, length));
        // The last name has no separator behind it, so length + 1 would reach past the end, which
        // remove_prefix does not allow.
        deck.remove_prefix(std::min(length + 1, deck.size()));
    }
    return names;
}

std::string HandleDataDeckBase::DeckToStringCompact(const CardNames& deck) {
    CardNames compact(deck.size());
    std::transform(deck.begin(), deck.end(), compact.begin(), CompactName);
    return DeckToString(compact);
}

CardNames HandleDataDeckBase::StringCompactToDeck(std::string_view deck) {
    CardNames names = StringToDeck(deck);
    std::transform(names.begin(), names.end(), names.begin(), ExplodeName);
    return names;
}

std::string HandleDataDeckBase::CompactName(std::string_view name) {
    std::string compact;
    // "denari10" gives "d", then its digits, so "d10".
    if (!name.empty() && IsLetter(name.front()))
        compact += name.front();
    std::copy_if(name.begin(), name.end(), std::back_inserter(compact), IsDigit);
    return compact;
}

std::string HandleDataDeckBase::ExplodeName(std::string_view name) {
    // The first suit whose word begins with the same letter wins: "d7" becomes "denari" plus "7".
    // An empty name matches no suit and comes back empty.
    for (Suit suit : kSuits) {
        if (name.starts_with(SuitWord(suit).front()))
            return std::string(SuitWord(suit)).append(name.substr(1));
    }
    return std::string(name);
}
