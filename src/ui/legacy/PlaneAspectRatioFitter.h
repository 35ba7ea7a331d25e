#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Sizes a flat panel of the table's world to the camera's view, whenever the screen changes.
class PlaneAspectRatioFitter : public engine::Component {
public:
    enum class GeometryType {
        Quad,  ///< One unit across.
        Plane, ///< Ten.
    };
    enum class AspectMode { None, FitInView, EnvelopeView };

    /// `aspectRatio` is the content's width over its height.
    PlaneAspectRatioFitter(GeometryType geometryType, AspectMode aspectMode, float aspectRatio = 1)
        : geometryType_(geometryType), aspectMode_(aspectMode), aspectRatio_(aspectRatio) {}

    /// The panel's scale for a view of that size in world units.
    engine::Vec3 ScaleFor(engine::Vec2 view) const;

protected:
    void Start() override;

private:
    void Fit();

    GeometryType geometryType_;
    AspectMode aspectMode_;
    float aspectRatio_;
};
