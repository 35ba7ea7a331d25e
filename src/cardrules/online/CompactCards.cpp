/*
 * Writes cards as suit letters and values run together, and reads them back by cutting the text
 * before each following suit letter.
 */
#include "cardrules/online/CompactCards.h"

std::string ExtractCardsName(const Cards& cards) {
    std::string text;
    for (const Card card : cards)
        text += SuitWord(card.suit).front() + std::to_string(card.value);
    return text;
}

std::optional<Cards> SetupCardsByName(std::string_view text) {
    Cards cards;
    while (!text.empty()) {
        // Searching from position 1 skips the piece's own letter: "d7c10" yields "d7", then "c10".
        const std::string_view piece = text.substr(0, text.find_first_of("csbd", 1));
        const auto card = Card::FromCompactName(piece);
        if (!card)
            return std::nullopt;
        cards.push_back(*card);
        text.remove_prefix(piece.size());
    }
    return cards;
}
