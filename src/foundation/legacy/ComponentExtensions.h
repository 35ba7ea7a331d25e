#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Item.h"

/// Placing items of the interface. An anchor is a point of the parent, from (0, 0) at its bottom left corner to (1, 1)
/// at its top right.
namespace ComponentExtensions {

/// The root item of the widget on the component's object; empty when the object has no widget.
engine::Item rectTransform(const engine::Component& component);

/// Stretches the item between the anchors. Along an axis where they agree, it keeps its size and is centred on them.
void SetAnchors(const engine::Item& item, engine::Vec2 anchorMin, engine::Vec2 anchorMax);
void CenterAnchors(const engine::Item& item);

/// Gives the item the other's position within its parent.
void SetPosition(const engine::Item& item, const engine::Item& other);

} // namespace ComponentExtensions
