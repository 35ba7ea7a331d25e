/*
 * Shows two expressions in turn on a face made of four sprite layers, and checks what the second
 * leaves behind: without a picture the foreground keeps its old one, while the accessory is
 * hidden.
 */
#include "cardtable/TestTable.h"

#include "cardtable/legacy/LayeredFace.h"
#include "engine/world/Sprite.h"

using LayeredFaces = CardTableTest;

TEST_F(LayeredFaces, AMissingPictureKeepsItsLayerButHidesTheAccessory) {
    engine::SceneObject& head = engine::Scene::Create("head");
    const auto layer = [&head]() -> engine::Sprite& {
        return head.CreateChild("layer").Add<engine::Sprite>(engine::Vec2{1, 1});
    };
    const LayeredFace::Layers layers{layer(), layer(), layer(), layer()};
    LayeredFace& face = head.Add<LayeredFace>(layers);
    const engine::Picture picture = engine::Picture::Load("characters/free/portrait");
    face.Show({.Foreground = picture, .Accessory = picture});
    EXPECT_TRUE(layers.accessory.IsFrontVisible());

    AvatarExpression bare;
    bare.mouthTransform.SetDefaultMouthValues();
    // No picture is set here, yet the mouth's position and scale are still applied, so the
    // transform must not depend on a picture.
    face.Show(bare);
    EXPECT_TRUE(layers.faceForeground.Front() == picture);
    EXPECT_FALSE(layers.accessory.IsFrontVisible());
    EXPECT_FLOAT_EQ(layers.mouth.Object().LocalPosition().y, -40);
    EXPECT_FLOAT_EQ(layers.mouth.Object().LocalScale().x, 0.3996F);
}
