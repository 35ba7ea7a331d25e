#pragma once

#include "engine/scene/SceneObject.h"

/// Lets a view's shadows exist only while the view is open.
class ShadowHandler : public engine::Component {
public:
    using Parents = std::vector<engine::Weak<engine::SceneObject>>;

    /// The objects at and below `root` that carry a `Shadow`.
    static Parents FindShadowParents(const engine::SceneObject& root);

    void Init(Parents shadowParents);
    /// Only an object with a `ShadowPreset` gets its shadow back.
    void EnableShadows(bool enable);
    void CheckForNewShadows();

private:
    Parents shadowParents_;
};
