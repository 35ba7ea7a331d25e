#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/views/Controls.h"

/// The C++ half of a widget whose QML half a view has placed.
///
///     auto& avatar = Object().Add<AvatarDisplay>(Find("avatar"));
class ItemComponent : public engine::Component {
public:
    explicit ItemComponent(engine::Item root) : root_(std::move(root)) {}
    ~ItemComponent() override;

    /// Makes both halves, from `T::kQmlFile`, on a new child of `owner`. Destroying that child removes the item too.
    template <class T, class... Arguments>
    static T& Create(engine::SceneObject& owner, const engine::Item& parent, Arguments&&... arguments) {
        T& made = owner.CreateChild(T::kQmlFile)
                      .template Add<T>(parent.Create(T::kQmlFile), std::forward<Arguments>(arguments)...);
        static_cast<ItemComponent&>(made).ownsRoot_ = true;
        return made;
    }

    const engine::Item& Root() const { return root_; }

    template <class Handle = engine::Item>
    Handle Find(std::string_view name) const {
        return root_.Find<Handle>(name);
    }

    /// For a part that the QML may leave out: an empty handle then, on which every call does nothing.
    template <class Handle = engine::Item>
    Handle FindOptional(std::string_view name) const {
        return root_.Has(name) ? Find<Handle>(name) : Handle();
    }

private:
    engine::Item root_;
    bool ownsRoot_ = false;
};
