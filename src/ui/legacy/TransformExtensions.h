#pragma once

#include "engine/views/Item.h"

namespace TransformExtensions {

/// Run the action on every direct child, in order.
void ForEach(const engine::Item& parent, const std::function<void(const engine::Item&)>& action);
void ForEach(const engine::Item& parent, const std::function<void(const engine::Item&, int index)>& action);

/// Points of the item within its parent, y down.
engine::Vec2 GetCenterPosition(const engine::Item& item);
engine::Vec2 GetBottomPosition(const engine::Item& item);

} // namespace TransformExtensions
