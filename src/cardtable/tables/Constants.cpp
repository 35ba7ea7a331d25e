/*
 * Answers the table queries from the network's single-player flag and the scene query from the
 * engine.
 */
#include "cardtable/tables/Constants.h"

#include "cardtable/online/HandleNetwork.h"
#include "engine/scene/Scene.h"

bool Constants::IsTableSingleLoaded() {
    return HandleNetwork::SINGLE_PLAYER;
}

bool Constants::IsSceneLoaded(std::string_view sceneName) {
    return engine::Scene::IsLoaded(sceneName);
}
