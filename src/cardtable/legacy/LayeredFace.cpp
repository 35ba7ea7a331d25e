/*
 * Lays an expression's pictures onto the sprites of a face, then places the mouth and the
 * accessory, each with its own factors.
 */
#include "cardtable/legacy/LayeredFace.h"

#include "engine/scene/SceneObject.h"
#include "engine/world/Sprite.h"

namespace {

void ShowIfPresent(engine::Sprite& layer, const engine::Picture& picture) {
    if (picture)
        layer.SetFront(picture);
}

// The factors apply to position and scale but not to rotation: the default mouth's y of -0.4 lands
// at -40, and its scale of 0.12 becomes about 0.4.
void Place(engine::SceneObject& layer, const FaceLayerTransform& transform, float positionFactor, float scaleFactor) {
    layer.SetLocalPosition(transform.Position * positionFactor);
    layer.SetLocalRotation(engine::Quat::Euler(transform.Rotation));
    layer.SetLocalScale(transform.Scale * scaleFactor);
}

} // namespace

void LayeredFace::Show(const AvatarExpression& expression) {
    ShowIfPresent(layers_.faceBackground, expression.Background);
    ShowIfPresent(layers_.faceForeground, expression.Foreground);
    ShowIfPresent(layers_.accessory, expression.Accessory);
    // The call above leaves the old picture in the sprite when there is no new one, so the
    // accessory has to be hidden here.
    layers_.accessory.SetFrontVisible(static_cast<bool>(expression.Accessory));
    SetMouthTransform(expression.mouthTransform);
    SetAccessoryTransform(expression.accessoryTransform);
}

void LayeredFace::SetMouthTransform(const MouthTransform& transform) {
    Place(layers_.mouth.Object(), transform, mouthPositionScaleFactor, mouthScaleFactor);
}

void LayeredFace::SetAccessoryTransform(const AccessoryTransform& transform) {
    Place(layers_.accessory.Object(), transform, accessoryPositionScaleFactor, accessoryScaleFactor);
}
