#pragma once

#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "cardtable/match/IGameManager.h"

namespace briscola {

/// 0 for a name that is no card.
int GetPoints(std::string_view cardName);
/// The name at that place of the match's deck, or "".
std::string ReadCard(const IGameManager& match, size_t index);
/// The name, or "" when the opponent does not hold that card.
std::string SearchComputerCard(const CSetLayoutBriscolaSingle& table, const std::string& cardName);
void HideMultiplayerTablePoints(CSetLayoutBriscolaSingle& table);

} // namespace briscola
