#pragma once

#include "cardtable/cards/CCard.h"
#include "cardtable/match/IGameManager.h"

/// Things that can be done to a running Scopa match and that no view asks for.
namespace scopa {

/// Clears the table and sets a hand up again.
void ResetGame(IGameManager& match);
/// Raises `GameOver_LevelUp` with the user's status as its "LEVEL".
void notifyLevelUp(IGameManager& match);
/// Puts the card at that place after `delay` seconds, without a move.
void ChangePosCard(CCard& card, engine::Vec3 finalPosition, float delay);

} // namespace scopa
