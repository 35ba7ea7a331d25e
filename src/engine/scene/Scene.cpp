/*
 * Keeps a table of build functions by name and leaves the tree itself to the one SceneGraph
 * service. Load and Unload finish their work in a call queued with Invoke, so their callbacks come
 * later than the request.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneGraph.h"

#include <map>

namespace engine::Scene {
namespace {

struct Definitions {
    std::map<std::string, Action, std::less<>> builders;
};

SceneGraph& Graph() {
    return Service<SceneGraph>();
}

} // namespace

SceneObject& Create(std::string name, bool active) {
    return Graph().Home().CreateChild(std::move(name), active);
}

// Defining a name again replaces its earlier build function.
void Define(std::string name, Action build) {
    Service<Definitions>().builders[std::move(name)] = std::move(build);
}

// The name is looked up when the queued call runs, so a scene defined after Load but before that
// call is still found.
void Load(std::string name, Action loaded) {
    Graph().Invoke(0, [name = std::move(name), loaded = std::move(loaded)] {
        const auto& builders = Service<Definitions>().builders;
        const auto builder = builders.find(name);
        if (builder == builders.end())
            return Console::Fault("No scene is named \"" + name + "\"");
        // The copy keeps the running function intact should the build redefine its own name.
        Graph().Build(name, Action(builder->second));
        if (loaded)
            loaded();
    });
}

// A name that is not loaded destroys nothing but still gets its callback.
void Unload(std::string name, Action unloaded) {
    if (SceneObject* scene = Graph().FindScene(name))
        scene->Destroy();
    // Asked for between frames, the scene is still there in the next one.
    Graph().Invoke(0, [name = std::move(name), unloaded = std::move(unloaded)] {
        // Still doomed means the end of the frame has not come yet, so the request is queued once
        // more.
        if (const SceneObject* scene = Graph().FindScene(name); scene && scene->IsDoomed())
            Unload(name, unloaded);
        else if (unloaded)
            unloaded();
    });
}

bool IsLoaded(std::string_view name) {
    return Graph().FindScene(name) != nullptr;
}

void SetActive(std::string_view name) {
    if (SceneObject* scene = Graph().FindScene(name))
        Graph().SetActiveScene(scene);
}

std::string ActiveName() {
    return Graph().ActiveName();
}

void KeepAcrossLoads(SceneObject& object) {
    Graph().Keep(object);
}

const SceneObject& Root() {
    return Graph().Root();
}

SceneObject* FindObject(std::string_view name) {
    return Root().FindDescendant(name, Inactive::Skip);
}

} // namespace engine::Scene
