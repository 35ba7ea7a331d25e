/*
 * Turns the enabled flag and the object's activity into callbacks: Refresh compares the state
 * wanted now with the last one, and End switches the component off for good before OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneGraph.h"

#include <stdexcept>

namespace engine {

SceneObject& Component::Object() const {
    if (!object_)
        throw std::logic_error("A component asked for its object before it was added to one");
    return *object_;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_)
        Refresh();
}

void Component::Destroy() {
    if (object_)
        Service<SceneGraph>().Doom(*this);
}

void Component::Refresh() {
    const auto isActive = [this] { return !ended_ && object_->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(awake_, true))
        Shielded([this] { Awake(); });

    // Activity is asked for again because Awake may have deactivated the object or disabled this
    // component.
    const bool run = enabled_ && isActive();
    if (std::exchange(running_, run) == run)
        return;
    SceneObject::NoteChange();
    if (run)
        Service<SceneGraph>().List(*this);
    Shielded([&] { run ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(ended_, true))
        return;
    // With ended_ set this can only switch off, so a running component gets OnDisable before
    // OnDestroy.
    Refresh();
    if (awake_)
        Shielded([this] { OnDestroy(); });
}

} // namespace engine
