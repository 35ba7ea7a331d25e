#pragma once

#include "engine/scene/SceneObject.h"

/// The loaded scenes. A scene is a named function that creates objects; unloading it destroys them.
namespace engine::Scene {

/// Creates an object at the top of the active scene, or of the scene being built.
SceneObject& Create(std::string name, bool active = true);

void Define(std::string name, Action build);
/// Builds the scene beside the loaded ones in the next frame. Its objects wake, in order, once all of them exist. The
/// first scene to be loaded becomes the active one.
void Load(std::string name, Action loaded = {});
/// Destroys the scene's objects at the end of this frame and calls back in the next.
void Unload(std::string name, Action unloaded = {});
bool IsLoaded(std::string_view name);
void SetActive(std::string_view name);
std::string ActiveName();

/// Moves the object out of its scene and its parent, so that no unloading destroys it.
void KeepAcrossLoads(SceneObject& object);

/// The invisible object above all scenes, for searches.
const SceneObject& Root();

/// The first active object of that name.
SceneObject* FindObject(std::string_view name);

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    return Root().GetInChildren<T>(inactive);
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return Root().GetAllInChildren<T>(inactive);
}

} // namespace engine::Scene
