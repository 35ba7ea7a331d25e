#pragma once

#include "cardtable/match/TableDescription.h"

enum class Aim { Win, Lose };

/// The hand card to play. It peeks at the opponent's hand, which makes the aim likely but not certain.
std::string ChooseCard(const TableDescription& table, Aim aim);
