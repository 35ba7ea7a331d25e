/*
 * Loads the single-player table scene whenever a game start is requested.
 */
#include "app/legacy/StartupLeftovers.h"

#include "app/startup/SceneLoaderAdditive.h"
#include "cardtable/tables/Constants.h"

void GameSingleStarter::OnGameStartRequest() {
    SceneLoaderAdditive::Load(Constants::TABLE_SINGLE_SCENE);
}
