#pragma once

#include <array>
#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The four Italian suits, in the order of an unshuffled deck.
enum class Suit { Denari, Bastoni, Coppe, Spade };

inline constexpr std::array kSuits{Suit::Denari, Suit::Bastoni, Suit::Coppe, Suit::Spade};
inline constexpr int kCardsPerSuit = 10;
inline constexpr int kDeckSize = 40;

/// The word that begins a card's name: "denari", "bastoni", "coppe" or "spade".
std::string_view SuitWord(Suit suit);
std::optional<Suit> SuitFromWord(std::string_view word);

/// What a card of this value is worth in Briscola; 0 for a value that no card has.
int BriscolaPoints(int value);

/// One of the 40 cards as a plain value. Cards compare by suit, then by value.
struct Card {
    Suit suit = Suit::Denari;
    int value = 1; ///< From 1, the ace, to 10, the king.

    /// The card called exactly `name`, or nothing when there is no such card.
    static std::optional<Card> FromName(std::string_view name);
    /// The card of a compact name, the suit's first letter and the value: "d7".
    static std::optional<Card> FromCompactName(std::string_view name);

    /// The suit word and the value: "denari7".
    std::string Name() const;
    int Points() const { return BriscolaPoints(value); }
    /// The card's place in an unshuffled deck, from 0 to 39.
    int Index() const { return static_cast<int>(suit) * kCardsPerSuit + value - 1; }

    auto operator<=>(const Card&) const = default;
};

using Cards = std::vector<Card>;
using CardNames = std::vector<std::string>;

std::ostream& operator<<(std::ostream& out, const Card& card);

/// Sorts higher values first, whatever the suit.
inline bool HigherValueFirst(const Card& a, const Card& b) {
    return a.value > b.value;
}

/// The number that ends a name ("coppe10" gives 10), or 0 when it does not end in one.
int CardNumber(std::string_view name);
/// The text before a name's first digit ("coppe10" gives "coppe"), or "" when it has no digit.
std::string CardSeed(std::string_view name);

/// All 40 cards, unshuffled.
Cards OrderedDeck();
CardNames NamesOf(const Cards& cards);
/// The cards with these names; a name that is no card is left out.
Cards CardsNamed(const CardNames& names);
/// Whether the list names each of the 40 cards exactly once.
bool IsFullDeck(const CardNames& names);
