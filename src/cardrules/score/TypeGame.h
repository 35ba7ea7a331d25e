#pragma once

namespace scopa {

/// The rule variants of Scopa.
enum class TypeGame { Classica, Napola, Rebello, Asso, NapReb, AssoNap, AssoNapReb, AssoReb };

/// The match lengths; each value is the score that wins.
enum class TypePoints { SHORT = 1, MIDDLE = 11, LONG = 21 };

/// An ace takes every card on the table.
constexpr bool HasAsso(TypeGame rules) {
    using enum TypeGame;
    return rules == Asso || rules == AssoNap || rules == AssoNapReb || rules == AssoReb;
}

/// The king of coins is worth a point.
constexpr bool HasRebello(TypeGame rules) {
    using enum TypeGame;
    return rules == Rebello || rules == NapReb || rules == AssoNapReb || rules == AssoReb;
}

/// A run of coins from the ace scores its length.
constexpr bool HasNapola(TypeGame rules) {
    using enum TypeGame;
    return rules == Napola || rules == NapReb || rules == AssoNap || rules == AssoNapReb;
}

} // namespace scopa
