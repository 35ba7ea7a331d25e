#pragma once

#include "engine/scene/Scene.h"

/// The scene that a full reload replaces, and the one that outlasts it.
inline constexpr const char* kIntroScene = "Intro";
inline constexpr const char* kBootIntroScene = "BootIntro";

/// Loads and unloads scenes beside the ones that are there.
struct SceneLoaderAdditive {
    static void Load(std::string sceneName) { engine::Scene::Load(std::move(sceneName)); }
    static void Unload(std::string sceneName) { engine::Scene::Unload(std::move(sceneName)); }
};
