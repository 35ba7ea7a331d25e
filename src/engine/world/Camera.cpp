#include "engine/world/Camera.h"

#include "engine/core/Service.h"
#include "engine/system/Screen.h"

namespace engine::Camera {
namespace {

struct Lens {
    float height = 10;
};

} // namespace

float Height() {
    return Service<Lens>().height;
}

void SetHeight(float units) {
    if (units > 0)
        Service<Lens>().height = units;
}

float Aspect() {
    return Screen::CanvasSize().x / Screen::CanvasSize().y;
}

Vec3 ViewportToWorld(Vec3 point) {
    return {(point.x - 0.5F) * Height() * Aspect(), (point.y - 0.5F) * Height(), point.z};
}

Vec3 WorldToViewport(Vec3 point) {
    return {point.x / (Height() * Aspect()) + 0.5F, point.y / Height() + 0.5F, point.z};
}

Vec2 WorldToCanvas(Vec2 point) {
    const Vec2 canvas = Screen::CanvasSize();
    return canvas * 0.5F + Vec2{point.x, -point.y} * (canvas.y / Height());
}

Vec2 CanvasToWorld(Vec2 point) {
    const Vec2 canvas = Screen::CanvasSize();
    return Vec2{point.x - canvas.x / 2, canvas.y / 2 - point.y} * (Height() / canvas.y);
}

} // namespace engine::Camera
