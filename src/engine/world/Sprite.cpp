#include "engine/world/Sprite.h"

#include "engine/scene/Scene.h"
#include "engine/system/Screen.h"
#include "engine/world/Camera.h"

#include <QQuickItem>

#include <cmath>

namespace engine {
namespace {

constexpr float kItemUnits = 100;

/// Rounds up to a half power of two, so that a sprite which grows is scaled afresh only now and then.
double DetailFor(float scale) {
    constexpr float kSmallest = 0.05F;
    return std::exp2(std::ceil(std::log2(std::max(scale, kSmallest)) * 2) / 2);
}

} // namespace

Sprite::Sprite(Vec2 size, int order) : WorldWidget("engine/world/Sprite.qml", order, kItemUnits) {
    SetSize(size);
}

Sprite* Sprite::Pick(Vec2 worldPoint) {
    Sprite* top = nullptr;
    for (Sprite* sprite : Scene::FindAll<Sprite>())
        if (sprite->pickable_ && sprite->Root().IsVisible() && sprite->Covers(worldPoint) &&
            (!top || sprite->Order() >= top->Order()))
            top = sprite;
    return top;
}

void Sprite::SetSize(Vec2 size) {
    size_ = size;
    Root().SetSize(size * kItemUnits);
}

void Sprite::SetShadow(float strength) {
    Root().Set("shadow", strength);
}

void Sprite::Place() {
    WorldWidget::Place();
    if (!Root())
        return;
    const bool faceUp = IsFaceUp();
    const Picture face = (faceUp ? frontVisible_ : backVisible_) ? (faceUp ? front_ : back_) : Picture();
    if (std::exchange(drawn_, face).Data() != face.Data())
        Root().Set("face", face);

    // While it grows or shrinks it is drawn a little larger, and scaled by the renderer. Once its size holds it is
    // drawn at its size, and when it is also upright and square to the screen it is copied pixel for pixel.
    const float scale = std::abs(Object().WorldScale().y) * Screen::CanvasSize().y / Camera::Height() / kItemUnits;
    const bool steady = scale == std::exchange(lastScale_, scale);
    QQuickItem& item = *Root().Native();
    item.setProperty("detail", steady ? scale : DetailFor(scale));
    item.setProperty("sharp", steady && IsUpright());
}

bool Sprite::IsUpright() const {
    // Its back is not mirrored: seen from behind, it is upright on the screen when its right points left.
    constexpr float kTolerance = 1e-4F;
    const Vec3 right = Object().Rotation() * Vec3{IsFaceUp() ? 1.0F : -1.0F, 0, 0};
    const Vec3 up = Object().Rotation() * Vec3{0, 1, 0};
    const Vec3 scale = Object().WorldScale();
    return right.x > 1 - kTolerance && up.y > 1 - kTolerance &&
           std::abs(std::abs(scale.x) - std::abs(scale.y)) < kTolerance;
}

} // namespace engine
