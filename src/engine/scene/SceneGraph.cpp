/*
 * Runs the components of the tree through each frame and removes what was doomed. A component
 * enters listed_ when it first runs and stays there while disabled; the loops pass over it until
 * it runs again. Start comes before any update, because Run demands started_, which
 * StartNewComponents sets. The lists hold weak references, so an entry whose target is gone reads
 * as null.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

SceneGraph::SceneGraph() : root_(new SceneObject("", nullptr, true)), kept_(&AddScene("", true)) {}

SceneGraph::~SceneGraph() = default;

SceneObject& SceneGraph::AddScene(std::string name, bool active) {
    SceneObject& scene = root_->CreateChild(std::move(name), active);
    scene.isScene_ = true;
    return scene;
}

// An empty name finds nothing; among scenes of the same name the oldest is found.
SceneObject* SceneGraph::FindScene(std::string_view name) const {
    return name.empty() ? nullptr : root_->FindChild(name);
}

SceneObject& SceneGraph::Home() const {
    if (building_)
        return *building_;
    return active_ ? *active_ : *kept_;
}

void SceneGraph::Build(std::string name, const Action& build) {
    // The scene starts inactive, so components added by the build do not wake yet; SetActive below
    // wakes them in tree order.
    SceneObject& scene = AddScene(std::move(name), false);
    building_ = scene;
    Shielded(build);
    // Cleared before the scene wakes: objects created at the top from an Awake go to the active
    // scene, which may be an older one.
    building_ = nullptr;
    if (!active_)
        active_ = scene;
    scene.SetActive(true);
}

void SceneGraph::Keep(SceneObject& object) {
    object.MoveUnder(*kept_, true);
}

void SceneGraph::List(Component& component) {
    if (!std::exchange(component.listed_, true))
        listed_.emplace_back(component);
}

void SceneGraph::Update() {
    StartNewComponents();
    // Runs as many fixed steps as fit and carries the rest over. Were the step 0.02, a frame of
    // 0.05 would run two and leave 0.01.
    for (fixedBacklog_ += Time::Delta(); fixedBacklog_ >= Time::kFixedDelta; fixedBacklog_ -= Time::kFixedDelta)
        Run(&Component::FixedUpdate);
    Run(&Component::Update);
}

void SceneGraph::LateUpdate() {
    // Components that began to run during Update get their Start here, so their first LateUpdate
    // may come before their first Update.
    StartNewComponents();
    Run(&Component::LateUpdate);
}

// Components go only in DestroyDoomed, so the loops below may read the list by index while callbacks add to it.
void SceneGraph::StartNewComponents() {
    for (std::size_t index = 0; index < listed_.size(); ++index) {
        Component* component = listed_[index].Get();
        if (component && component->running_ && !std::exchange(component->started_, true))
            Shielded([&] { component->Start(); });
    }
}

void SceneGraph::Run(Callback callback) {
    for (std::size_t index = 0; index < listed_.size(); ++index) {
        Component* component = listed_[index].Get();
        if (component && component->running_ && component->started_)
            Shielded([&] { (component->*callback)(); });
    }
}

void SceneGraph::DestroyDoomed() {
    // Callbacks may doom more while a batch is being destroyed. Each batch is therefore swapped
    // out of its list first, and the loop goes on until both lists stay empty. Something doomed
    // twice, or already gone with its parent, reads as null and is skipped.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {}))
            if (component)
                Destroy(*component);
        for (const auto& object : std::exchange(doomedObjects_, {}))
            if (object)
                Destroy(*object);
        std::erase_if(listed_, [](const auto& component) { return !component; });
    }
}

void SceneGraph::Destroy(SceneObject& object) {
    // Every component hears of the end while all of them, and the tree, are still whole.
    object.active_ = false;
    for (Component* component : object.GetAllInChildren<Component>(Inactive::Include))
        component->End();
    for (Component* component : object.GetAllInChildren<Component>(Inactive::Include))
        component->Expire();
    // The returned owner is dropped at once, which deletes the object and its descendants.
    object.Detach();
}

void SceneGraph::Destroy(Component& component) {
    component.End();
    component.Expire();
    auto& siblings = component.object_->components_;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == &component; });
    // Moved out before the erase, so the component's destructor runs on return, when the list is
    // already whole again.
    const auto removed = std::move(*place);
    siblings.erase(place);
}

// Leaves out inactive objects but not disabled components: having woken is enough.
std::vector<Weak<Component>> SceneGraph::AwakeComponents() const {
    std::vector<Weak<Component>> components;
    for (Component* component : root_->GetAllInChildren<Component>())
        if (component->awake_)
            components.emplace_back(component);
    return components;
}

void SceneGraph::NotifyPause(bool paused) {
    for (const auto& component : AwakeComponents())
        Shielded([&] { component->OnApplicationPause(paused); });
}

void SceneGraph::NotifyQuit() {
    for (const auto& component : AwakeComponents())
        Shielded([&] { component->OnApplicationQuit(); });
}

void SceneGraph::Clear() {
    for (SceneObject* scene : root_->Children())
        if (scene != kept_)
            scene->Destroy();
    DestroyDoomed();
    // Kept objects go one by one, last child first, and the count is read again because callbacks
    // may create more. The kept scene itself stays, since Home falls back on it.
    while (kept_->ChildCount() > 0) {
        kept_->children_.back()->Destroy();
        DestroyDoomed();
    }
}

} // namespace engine
