/*
 * One object owns the whole tree through root_, whose direct children are the scenes. Everything
 * else here points into that tree without owning it. Doom only queues, and DestroyDoomed deletes,
 * so an object doomed in the middle of a callback remains usable until then.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns the scene tree and runs its components' callbacks. Internal to the engine.
class SceneGraph : public Owner {
public:
    using Callback = void (Component::*)();

    SceneGraph();
    ~SceneGraph() override;

    SceneObject& Root() { return *root_; }
    SceneObject* FindScene(std::string_view name) const;
    /// Where new top objects go.
    SceneObject& Home() const;
    void SetActiveScene(SceneObject* scene) { active_ = scene; }
    std::string ActiveName() const { return active_ ? active_->Name() : ""; }
    void Build(std::string name, const Action& build);
    void Keep(SceneObject& object);

    void List(Component& component);
    void Doom(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }

    void Update();
    void LateUpdate();
    void DestroyDoomed();
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys every object.
    void Clear();

private:
    SceneObject& AddScene(std::string name, bool active);
    void StartNewComponents();
    void Run(Callback callback);
    std::vector<Weak<Component>> AwakeComponents() const;
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);

    std::unique_ptr<SceneObject> root_;
    // Clear passes this scene over, which keeps the raw pointer good.
    SceneObject* kept_;
    Weak<SceneObject> active_;
    // Set only while a build function runs; Home prefers it to the active scene.
    Weak<SceneObject> building_;
    std::vector<Weak<Component>> listed_;
    std::vector<Weak<SceneObject>> doomedObjects_;
    std::vector<Weak<Component>> doomedComponents_;
    // Time not yet used up by fixed updates; less than one step once Update is done.
    double fixedBacklog_ = 0;
};

} // namespace engine
