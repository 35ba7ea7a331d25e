/*
 * Walks the direct children of an item and works out points of its rectangle. The `ForEach`
 * without an index wraps the indexed one, and an empty action does nothing.
 */
#include "ui/legacy/TransformExtensions.h"

void TransformExtensions::ForEach(const engine::Item& parent, const std::function<void(const engine::Item&)>& action) {
    if (action)
        ForEach(parent, [&](const engine::Item& child, int) { action(child); });
}

void TransformExtensions::ForEach(const engine::Item& parent,
                                  const std::function<void(const engine::Item&, int)>& action) {
    if (!action)
        return;
    int index = 0;
    for (const engine::Item& child : parent.Children())
        action(child, index++);
}

engine::Vec2 TransformExtensions::GetCenterPosition(const engine::Item& item) {
    return item.Position() + item.Size() * 0.5F;
}

engine::Vec2 TransformExtensions::GetBottomPosition(const engine::Item& item) {
    // An item at {10, 20} of size {100, 40} has its centre at {60, 40}, so this gives {60, 60}.
    return GetCenterPosition(item) + engine::Vec2{0, item.Size().y / 2};
}
