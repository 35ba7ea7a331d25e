/*
 * Keeps the tree of objects, their poses and their activity. Poses are stored relative to the
 * parent, and world values are worked out on each call by climbing the tree; the climb stops below
 * the scene, because Parent() hides it. Refresh carries a change of activity down to the
 * components, which decide for themselves what to call. Destroy only marks and queues; SceneGraph
 * later takes the object out through Detach.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Service.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Vec3 Multiply(Vec3 left, Vec3 right) {
    return {left.x * right.x, left.y * right.y, left.z * right.z};
}

/// A flattened axis has no way back, and keeps its value.
Vec3 Divide(Vec3 left, Vec3 right) {
    const auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    return {divide(left.x, right.x), divide(left.y, right.y), divide(left.z, right.z)};
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent, bool active)
    : name_(std::move(name)), parent_(parent), active_(active) {}

SceneObject::~SceneObject() {
    // Ends this object's own life first, so weak references to it are already void while its
    // children and components go.
    Expire();
    // One at a time, so that a destructor which searches the object sees only what is still alive.
    while (!children_.empty()) {
        const auto child = std::move(children_.back());
        children_.pop_back();
    }
    while (!components_.empty()) {
        const auto component = std::move(components_.back());
        components_.pop_back();
    }
}

// Climbs parent_ rather than Parent(), so an inactive scene makes everything in it inactive.
bool SceneObject::IsActiveInHierarchy() const {
    return active_ && (!parent_ || parent_->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        Refresh();
}

void SceneObject::Refresh() {
    NoteChange();
    // Goes by index because an Awake or OnEnable called from here may add components to this
    // object.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        Component& component = *components_[index];
        // Routines stop before component.Refresh() calls OnDisable. Merely disabling a component
        // does not come through here and leaves its routines alone.
        if (component.awake_ && !IsActiveInHierarchy())
            component.StopAllRoutines();
        component.Refresh();
    }
    // Walks a copy of the list, since callbacks may create or move children. A child created
    // meanwhile needs no visit: Attach refreshes its components as they are added.
    for (SceneObject* child : Children())
        child->Refresh();
}

void SceneObject::Destroy() {
    doomed_ = true;
    Service<SceneGraph>().Doom(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    NoteChange();
    Component& added = *components_.emplace_back(std::move(component));
    // Must precede Refresh, which reads object_ and may call an Awake that asks for Object().
    added.object_ = this;
    added.Refresh();
}

SceneObject& SceneObject::CreateChild(std::string name, bool active) {
    NoteChange();
    // Uses new because the constructor is private and out of reach for std::make_unique.
    return *children_.emplace_back(new SceneObject(std::move(name), this, active));
}

SceneObject* SceneObject::Parent() const {
    return parent_ && !parent_->isScene_ ? parent_ : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    MoveUnder(parent ? *parent : Service<SceneGraph>().Home(), keepWorldPose);
}

void SceneObject::MoveUnder(SceneObject& parent, bool keepWorldPose) {
    // The climb begins at the new parent itself, so an object can go neither under itself nor
    // under its own descendants. It throws before anything has changed.
    for (const SceneObject* above = &parent; above; above = above->parent_)
        if (above == this)
            throw std::logic_error("\"" + name_ + "\" cannot become its own descendant");

    // World values depend on the old parent, so they are read before the move.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const bool wasActive = IsActiveInHierarchy();

    NoteChange();
    // Detach looks this object up in the old parent's list, so it has to run before parent_
    // changes.
    auto self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 is stored as 3.
        scale_ = Divide(scale, parent.WorldScale());
    }
    // Components hear of a move only when it changes their activity, as when an active object goes
    // under an inactive parent.
    if (wasActive != IsActiveInHierarchy())
        Refresh();
}

// Hands ownership to the caller and leaves parent_ as it was, which SetSiblingIndex relies on. The
// object must have a parent, so this is not for the root.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name)
            return child.get();
    return nullptr;
}

// Depth first: a match deep inside the first child comes before the second child itself. Scenes
// are searched but never returned, and skipping an inactive child skips its whole branch.
SceneObject* SceneObject::FindDescendant(std::string_view name, Inactive inactive) const {
    for (const auto& child : children_) {
        if (!child->active_ && inactive == Inactive::Skip)
            continue;
        if (child->name_ == name && !child->isScene_)
            return child.get();
        if (SceneObject* found = child->FindDescendant(name, inactive))
            return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The count is read after Detach and is one lower. With four children, index 9 becomes 3,
    // which is the end of the remaining three.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

Vec3 SceneObject::Position() const {
    const SceneObject* parent = Parent();
    // The local offset is scaled, then turned, then moved. Under an unrotated parent at 10 with
    // scale 2, a local 3 lies at 16.
    return parent ? parent->Position() + parent->Rotation() * Multiply(position_, parent->WorldScale()) : position_;
}

Quat SceneObject::Rotation() const {
    const SceneObject* parent = Parent();
    return parent ? parent->Rotation() * rotation_ : rotation_;
}

Vec3 SceneObject::WorldScale() const {
    const SceneObject* parent = Parent();
    return parent ? Multiply(parent->WorldScale(), scale_) : scale_;
}

void SceneObject::SetPosition(Vec3 position) {
    const SceneObject* parent = Parent();
    NoteChange();
    // Undoes the steps of Position() in reverse: for a world 16 under that parent, 16 - 10 = 6,
    // and 6 / 2 = 3.
    position_ = parent ? Divide(parent->Rotation().Inverse() * (position - parent->Position()), parent->WorldScale())
                       : position;
}

void SceneObject::SetRotation(Quat rotation) {
    const SceneObject* parent = Parent();
    NoteChange();
    // The parent's inverse belongs on the left, since Rotation() multiplies the parent from the
    // left and the order matters for quaternions.
    rotation_ = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

void* SceneObject::FindFirst(Cast cast, Inactive inactive) const {
    // Looks at this object's own flag, not at its ancestors, so a search begun below an inactive
    // parent still finds components.
    if (!active_ && inactive == Inactive::Skip)
        return nullptr;
    for (const auto& component : components_)
        if (void* found = cast(component.get()))
            return found;
    for (const auto& child : children_)
        if (void* found = child->FindFirst(cast, inactive))
            return found;
    return nullptr;
}

// Visits in the same order as FindFirst, so the first entry is what FindFirst would return.
void SceneObject::FindAll(Cast cast, Inactive inactive, std::vector<void*>& found) const {
    if (!active_ && inactive == Inactive::Skip)
        return;
    for (const auto& component : components_)
        if (void* match = cast(component.get()))
            found.push_back(match);
    for (const auto& child : children_)
        child->FindAll(cast, inactive, found);
}

} // namespace engine
