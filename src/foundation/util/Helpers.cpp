/*
 * Offers a numeric log stamp and helpers that clear or search a node's children.
 */
#include "foundation/util/Helpers.h"

#include "engine/core/Text.h"
#include "foundation/time/ClockReading.h"

#include <fmt/core.h>

int Helpers::GetCurrentTime() {
    const ClockReading now = ClockReading::Utc();
    // 09:05:07.045 gives 95745. The largest value, 235959999, still fits an `int`.
    return engine::Text::ToInt(fmt::format("{}{}{}{}", now.hour, now.minute, now.second, now.millisecond)).value_or(0);
}

void Helpers::DestroyImmediateAllChildren(engine::SceneObject& node,
                                          const std::function<bool(const engine::SceneObject&)>& predicate) {
    // Counts down because detaching a child shifts those after it, and these have already been
    // visited.
    for (int index = node.ChildCount() - 1; index >= 0; --index) {
        engine::SceneObject* child = node.Child(index);
        if (child && (!predicate || predicate(*child))) {
            child->SetParent(nullptr);
            child->Destroy();
        }
    }
}

engine::SceneObject* Helpers::FindRecursive(engine::SceneObject& node, std::string_view name) {
    return node.Name() == name ? &node : node.FindDescendant(name);
}
