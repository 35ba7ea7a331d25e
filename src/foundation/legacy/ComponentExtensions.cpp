/*
 * Places items by anchors: works out a size and a centre from the parent's size, then writes them
 * to the item.
 */
#include "foundation/legacy/ComponentExtensions.h"

#include "engine/scene/SceneObject.h"
#include "engine/views/Widget.h"

engine::Item ComponentExtensions::rectTransform(const engine::Component& component) {
    const auto* widget = component.Object().Get<engine::Widget>();
    return widget ? widget->Root() : engine::Item();
}

void ComponentExtensions::SetAnchors(const engine::Item& item, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    const engine::Vec2 room = item.Parent().Size();
    const engine::Vec2 span = anchorMax - anchorMin;
    const engine::Vec2 middle = (anchorMin + anchorMax) * 0.5F;
    const engine::Vec2 size{span.x > 0 ? span.x * room.x : item.Size().x, span.y > 0 ? span.y * room.y : item.Size().y};
    item.SetSize(size);
    // Anchors count y upwards but positions count it downwards from the top left, hence `1 -
    // middle.y`. In a 200 by 100 parent, (0, 0) to (1, 0.5) gives 200 by 50 at (0, 50), the lower
    // half.
    item.SetPosition(engine::Vec2{middle.x * room.x, (1 - middle.y) * room.y} - size * 0.5F);
}

void ComponentExtensions::CenterAnchors(const engine::Item& item) {
    constexpr engine::Vec2 kCentre{0.5F, 0.5F};
    SetAnchors(item, kCentre, kCentre);
}

void ComponentExtensions::SetPosition(const engine::Item& item, const engine::Item& other) {
    item.SetPosition(other.Position());
}
