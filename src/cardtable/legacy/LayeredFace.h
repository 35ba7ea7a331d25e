#pragma once

#include "engine/core/Math.h"
#include "engine/io/Picture.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

/// Where a layer lies on a face.
struct FaceLayerTransform {
    engine::Vec3 Position;
    engine::Vec3 Rotation; ///< In degrees.
    engine::Vec3 Scale = engine::Vec3::One();
};

struct MouthTransform : FaceLayerTransform {
    void SetDefaultMouthValues() { *this = {{.Position = {0, -0.4F, 0}, .Scale = {0.12F, 0.12F, 1}}}; }
};

struct AccessoryTransform : FaceLayerTransform {
    void SetDefaultAccessoryValues() { *this = {}; }
};

/// A face as flat pictures, any of which may be empty.
struct AvatarExpression {
    engine::Picture Foreground;
    engine::Picture Background;
    engine::Picture Accessory;
    MouthTransform mouthTransform;
    AccessoryTransform accessoryTransform;
};

/// A face stacked from sprites, for a character that is not a puppet. The puppets place their own layers.
class LayeredFace : public engine::Component {
public:
    static constexpr float mouthPositionScaleFactor = 100;
    static constexpr float mouthScaleFactor = 3.33F;
    static constexpr float accessoryPositionScaleFactor = 100;
    static constexpr float accessoryScaleFactor = 1;

    /// The sprites must live as long as the face.
    struct Layers {
        engine::Sprite& faceBackground;
        engine::Sprite& faceForeground;
        engine::Sprite& accessory;
        engine::Sprite& mouth;
    };

    explicit LayeredFace(Layers layers) : layers_(layers) {}

    /// A layer whose picture the expression lacks keeps its last one; the accessory is hidden instead.
    void Show(const AvatarExpression& expression);
    void SetMouthTransform(const MouthTransform& transform);
    void SetAccessoryTransform(const AccessoryTransform& transform);

private:
    Layers layers_;
};
