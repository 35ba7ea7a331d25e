/*
 * Writes cards as compact names set end to end, and reads such a text back.
 */
#include "cardtable/online/CompactCards.h"

#include "cardtable/cards/HandleDataDeckBase.h"

std::string ExtractCardsName(const Cards& cards) {
    std::string text;
    for (const Card card : cards)
        text += HandleDataDeckBase::CompactName(card.Name());
    return text;
}

std::optional<Cards> SetupCardsByName(std::string_view text) {
    Cards cards;
    while (!text.empty()) {
        // The search starts at 1 to skip the piece's own suit letter: "d7c10b1" gives "d7", then
        // "c10", then "b1".
        const std::string_view piece = text.substr(0, text.find_first_of("csbd", 1));
        const auto card = Card::FromName(HandleDataDeckBase::ExplodeName(piece));
        if (!card)
            return std::nullopt;
        cards.push_back(*card);
        text.remove_prefix(piece.size());
    }
    return cards;
}
