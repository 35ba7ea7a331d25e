#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene tree, with a pose in the table's world (y up) and any number of components. Its parent
/// owns it; keep a `Weak` to it across calls.
class SceneObject final : public Owner {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    /// Takes effect, for the children too, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed_; }

    /// An inactive child holds its components' `Awake` back until it is activated.
    SceneObject& CreateChild(std::string name, bool active = true);
    /// Null for an object at the top of its scene.
    SceneObject* Parent() const;
    /// Makes this the last child of `parent`, or with null a top object of the active scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Null for a bad index.
    SceneObject* Child(int index) const;
    SceneObject* FindChild(std::string_view name) const;
    SceneObject* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position) {
        position_ = position;
        NoteChange();
    }
    void SetLocalRotation(Quat rotation) {
        rotation_ = rotation;
        NoteChange();
    }
    void SetLocalScale(Vec3 scale) {
        scale_ = scale;
        NoteChange();
    }

    /// Rises whenever any object's pose, place in the tree or activity changes, or a component is enabled or
    /// disabled: while it holds, what is drawn of the world stays where it was.
    static std::uint64_t Changes() { return changes_; }
    static void NoteChange() { ++changes_; }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// Constructs a component; on an active object it wakes before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Searches this object and then its descendants, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindFirst(&CastTo<T>, inactive));
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<void*> found;
        FindAll(&CastTo<T>, inactive, found);
        std::vector<T*> components;
        for (void* component : found)
            components.push_back(static_cast<T*>(component));
        return components;
    }

    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (auto* found = object->Get<T>())
                return found;
        return nullptr;
    }

private:
    friend class SceneGraph;
    using Cast = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }

    SceneObject(std::string name, SceneObject* parent, bool active);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, bool keepWorldPose);
    void Refresh();
    void* FindFirst(Cast cast, Inactive inactive) const;
    void FindAll(Cast cast, Inactive inactive, std::vector<void*>& found) const;

    std::string name_;
    SceneObject* parent_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_;
    Quat rotation_;
    Vec3 scale_ = Vec3::One();
    bool active_;
    bool doomed_ = false;
    bool isScene_ = false;
    static inline std::uint64_t changes_ = 0;
};

} // namespace engine
