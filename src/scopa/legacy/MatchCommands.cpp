/*
 * Small commands that act on a match or card passed in by the caller and keep no state of their
 * own.
 */
#include "scopa/legacy/MatchCommands.h"

#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameEvents.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/scene/SceneObject.h"

namespace scopa {

void ResetGame(IGameManager& match) {
    match.StopGame();
    match.StartGame(HandleNetwork::SINGLE_PLAYER, HandleNetwork::MY_NETWORK_ID, std::nullopt);
}

void notifyLevelUp(IGameManager& match) {
    if (CGlobalsScopa::User)
        match.Events().Invoke(EGameEventType::GameOver_LevelUp, "LEVEL",
                              DataMap{{"LEVEL", CGlobalsScopa::User->Status}});
}

void ChangePosCard(CCard& card, engine::Vec3 finalPosition, float delay) {
    // The position is captured by value because the parameter is gone when the callback runs; the
    // card is captured by reference.
    card.Invoke(delay, [&card, finalPosition] { card.Object().SetPosition(finalPosition); });
}

} // namespace scopa
