#pragma once

#include "engine/scene/SceneObject.h"

/// One end of a card's move.
struct TweenTransformParams {
    engine::Vec3 position; ///< In the world.
    engine::Quat rotation; ///< In the world.
    engine::Vec3 localScale;
    engine::Weak<engine::SceneObject> parent; ///< The node that the pose was taken from.

    static TweenTransformParams ToTweenParams(engine::SceneObject& node) {
        return {node.Position(), node.Rotation(), node.LocalScale(), node};
    }
};
