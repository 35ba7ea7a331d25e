#pragma once

#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "cardtable/match/IGameManager.h"

namespace briscola {

/// 0 for a name that is no card.
inline int GetPoints(std::string_view cardName) {
    return BriscolaPoints(CardNumber(cardName));
}

/// The name at that place of the match's deck, or "".
inline std::string ReadCard(const IGameManager& match, size_t index) {
    return index < match.DeckOfCards().size() ? match.DeckOfCards()[index] : "";
}

/// The name, or "" when the opponent does not hold that card.
inline std::string SearchComputerCard(const CSetLayoutBriscolaSingle& table, const std::string& cardName) {
    return FindCard(table.cardsFoe, cardName) ? cardName : "";
}

inline void HideMultiplayerTablePoints(CSetLayoutBriscolaSingle& table) {
    table.ShowScores(false);
}

} // namespace briscola
