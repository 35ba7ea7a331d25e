/*
 * Wraps the match, the table and the point rules in small free functions; a deck index past the
 * end or a card the opponent lacks gives an empty string, not an error.
 */
#include "briscola/legacy/TableQueries.h"

namespace briscola {

int GetPoints(std::string_view cardName) {
    return BriscolaPoints(CardNumber(cardName));
}

std::string ReadCard(const IGameManager& match, size_t index) {
    return index < match.DeckOfCards().size() ? match.DeckOfCards()[index] : "";
}

std::string SearchComputerCard(const CSetLayoutBriscolaSingle& table, const std::string& cardName) {
    return FindCard(table.cardsFoe, cardName) ? cardName : "";
}

void HideMultiplayerTablePoints(CSetLayoutBriscolaSingle& table) {
    table.ShowScores(false);
}

} // namespace briscola
