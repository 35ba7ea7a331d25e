/*
 * Splits a card name at its first digit into a suit word and a number, and builds the conversions
 * between cards, names and whole decks on that. Card::FromName does the checking, and both the
 * compact form and the list reader go through it. IsFullDeck ties the parts together by reading
 * names into cards, sorting them and comparing them with OrderedDeck.
 */
#include "cardrules/cards/Card.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

constexpr std::array<std::string_view, 4> kSuitWords{"denari", "bastoni", "coppe", "spade"};
// Indexed by value minus one, so a three reads entry 2 and is worth 10. One suit adds up to 30
// points, the whole deck to 120.
constexpr std::array<int, kCardsPerSuit> kBriscolaPoints{11, 0, 10, 0, 0, 0, 0, 2, 3, 4};
constexpr std::string_view kDigits = "0123456789";

bool IsCardValue(int value) {
    return value >= 1 && value <= kCardsPerSuit;
}

} // namespace

std::string_view SuitWord(Suit suit) {
    return kSuitWords.at(static_cast<size_t>(suit));
}

std::optional<Suit> SuitFromWord(std::string_view word) {
    for (Suit suit : kSuits) {
        if (SuitWord(suit) == word)
            return suit;
    }
    return std::nullopt;
}

int BriscolaPoints(int value) {
    return IsCardValue(value) ? kBriscolaPoints[value - 1] : 0;
}

std::optional<Card> Card::FromName(std::string_view name) {
    const std::optional<Suit> suit = SuitFromWord(CardSeed(name));
    const int value = CardNumber(name);
    if (!suit || !IsCardValue(value))
        return std::nullopt;
    const Card card{*suit, value};
    // Writing the card back refuses other spellings of the same number: "denari07" parses as 7,
    // but the card's name is "denari7".
    return card.Name() == name ? std::optional(card) : std::nullopt;
}

std::optional<Card> Card::FromCompactName(std::string_view name) {
    for (Suit suit : kSuits) {
        // The four suit words begin with different letters, so one letter settles the suit: "d7"
        // becomes "denari" plus "7".
        if (!name.empty() && name.front() == SuitWord(suit).front())
            return FromName(std::string(SuitWord(suit)).append(name.substr(1)));
    }
    return std::nullopt;
}

std::string Card::Name() const {
    return std::string(SuitWord(suit)) + std::to_string(value);
}

std::ostream& operator<<(std::ostream& out, const Card& card) {
    return out << card.Name();
}

int CardNumber(std::string_view name) {
    const size_t start = name.find_first_of(kDigits);
    if (start == std::string_view::npos)
        return 0;
    const char* end = name.data() + name.size();
    int value = 0;
    // The digits must run to the end of the name. "coppe10x" stops early and a number too large
    // for int sets an error, so both give 0, which no card has.
    const auto result = std::from_chars(name.data() + start, end, value);
    return result.ec == std::errc{} && result.ptr == end ? value : 0;
}

std::string CardSeed(std::string_view name) {
    const size_t start = name.find_first_of(kDigits);
    return start == std::string_view::npos ? std::string() : std::string(name.substr(0, start));
}

Cards OrderedDeck() {
    Cards deck;
    // This order is the sorted order of Card, which IsFullDeck relies on.
    for (Suit suit : kSuits) {
        for (int value = 1; value <= kCardsPerSuit; ++value)
            deck.push_back({suit, value});
    }
    return deck;
}

CardNames NamesOf(const Cards& cards) {
    CardNames names;
    for (const Card& card : cards)
        names.push_back(card.Name());
    return names;
}

Cards CardsNamed(const CardNames& names) {
    Cards cards;
    for (const std::string& name : names) {
        if (const std::optional<Card> card = Card::FromName(name))
            cards.push_back(*card);
    }
    return cards;
}

bool IsFullDeck(const CardNames& names) {
    Cards cards = CardsNamed(names);
    std::sort(cards.begin(), cards.end());
    // The sizes differ when CardsNamed has dropped an unknown name; comparing the sorted cards
    // catches duplicates and gaps.
    return names.size() == cards.size() && cards == OrderedDeck();
}
