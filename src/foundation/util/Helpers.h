#pragma once

#include "engine/scene/SceneObject.h"

namespace Helpers {

/// A stamp for log lines: the digits of the UTC hour, minute, second and millisecond, without leading zeros. It is
/// neither unique nor increasing.
int GetCurrentTime();

/// Detaches at once, and destroys, the children that the predicate accepts; all of them without a predicate.
void DestroyImmediateAllChildren(engine::SceneObject& node,
                                 const std::function<bool(const engine::SceneObject&)>& predicate = {});

/// The node itself if it has that name, else the first such descendant, depth first; null when there is none.
engine::SceneObject* FindRecursive(engine::SceneObject& node, std::string_view name);

} // namespace Helpers
