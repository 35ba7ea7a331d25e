/*
 * Computes a panel's scale from the camera's view and applies it at the start and on each resize.
 */
#include "ui/legacy/PlaneAspectRatioFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/world/Camera.h"

engine::Vec3 PlaneAspectRatioFitter::ScaleFor(engine::Vec2 view) const {
    const engine::Vec2 room = view * (geometryType_ == GeometryType::Plane ? 0.1F : 1);
    const bool viewIsWider = view.x > view.y * aspectRatio_;
    // For a 20 by 10 view and a square quad, `FitInView` takes the height and gives 10 by 10;
    // `EnvelopeView` takes the width and gives 20 by 20.
    if (viewIsWider == (aspectMode_ == AspectMode::FitInView))
        return {room.y * aspectRatio_, room.y, 0};
    return {room.x, room.x / aspectRatio_, 0};
}

void PlaneAspectRatioFitter::Start() {
    engine::Screen::Resized().Connect(*this, [this] { Fit(); });
    Fit();
}

void PlaneAspectRatioFitter::Fit() {
    const float height = engine::Camera::Height();
    // A ratio of 0 must not reach `ScaleFor`, which divides by it.
    if (aspectMode_ != AspectMode::None && aspectRatio_ > 0)
        Object().SetLocalScale(ScaleFor({height * engine::Camera::Aspect(), height}));
}
