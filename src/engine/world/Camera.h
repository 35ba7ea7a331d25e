#pragma once

#include "engine/core/Math.h"

/// The flat camera on the table's world: the origin is the middle of the screen, y is up, and z does not show.
namespace engine::Camera {

/// The world units from the bottom of the screen to its top.
float Height();
/// Width over height.
float Aspect();

/// The viewport runs from (0, 0) at the bottom left to (1, 1) at the top right; z is kept.
Vec3 ViewportToWorld(Vec3 point);
Vec2 WorldToCanvas(Vec2 point);
Vec2 CanvasToWorld(Vec2 point);

} // namespace engine::Camera
