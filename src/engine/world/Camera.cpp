/*
 * Converts between world and canvas units by the ratio of canvas height to camera height, and
 * flips y, which the canvas counts downwards.
 */
#include "engine/world/Camera.h"

#include "engine/system/Screen.h"

namespace engine::Camera {
namespace {

constexpr float kHeight = 10;

} // namespace

float Height() {
    return kHeight;
}

float Aspect() {
    return Screen::CanvasSize().x / Screen::CanvasSize().y;
}

Vec3 ViewportToWorld(Vec3 point) {
    return {(point.x - 0.5F) * Height() * Aspect(), (point.y - 0.5F) * Height(), point.z};
}

Vec2 WorldToCanvas(Vec2 point) {
    const Vec2 canvas = Screen::CanvasSize();
    // On a 1600 by 900 canvas, (1, 2) scales by 90 and lands at (890, 270).
    return canvas * 0.5F + Vec2{point.x, -point.y} * (canvas.y / Height());
}

Vec2 CanvasToWorld(Vec2 point) {
    const Vec2 canvas = Screen::CanvasSize();
    return Vec2{point.x - canvas.x / 2, canvas.y / 2 - point.y} * (Height() / canvas.y);
}

} // namespace engine::Camera
