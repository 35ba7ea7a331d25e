#include "engine/world/WorldWidget.h"

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/world/Camera.h"

#include <QMatrix4x4>
#include <QQuickItem>

#include <optional>

namespace engine {
namespace {

struct World {
    /// What the items were last placed from.
    struct Seen {
        std::uint64_t changes = 0;
        Vec2 canvas;

        bool operator==(const Seen&) const = default;
    };

    std::vector<Weak<WorldWidget>> widgets;
    /// Whether an item moved since `PlaceAll` last looked.
    bool moved = false;
    std::optional<Seen> lastWalk;
    bool lastWalkMoved = false;
};

class Pose : public QQuickTransform {
public:
    explicit Pose(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

    static Pose& Of(QQuickItem& item) {
        for (QObject* child : item.children())
            if (auto* pose = dynamic_cast<Pose*>(child))
                return *pose;
        return *new Pose(&item);
    }

    /// Whether it moved.
    bool Set(const QTransform& transform) {
        if (std::exchange(transform_, transform) == transform)
            return false;
        update();
        return true;
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(transform_); }

private:
    QTransform transform_;
};

/// Rounding leaves a trace of a turn on an upright item, which would send it down the renderer's slow path.
qreal Snapped(float value) {
    return std::abs(value) < 1e-5F ? 0 : value;
}

} // namespace

struct WorldWidget::Placement {
    QTransform itemToCanvas;
    QRectF bounds;
};

WorldWidget::WorldWidget(std::string_view qmlFile, int order, float itemUnitsPerWorldUnit)
    : Widget(qmlFile, Layer::World), order_(order), itemUnits_(itemUnitsPerWorldUnit) {
    auto& widgets = Service<World>().widgets;
    std::erase_if(widgets, [](const auto& widget) { return !widget; });
    widgets.emplace_back(this);
    SceneObject::NoteChange();
}

void WorldWidget::SetOrder(int order) {
    // The item takes its order when the table is walked.
    if (std::exchange(order_, order) != order)
        SceneObject::NoteChange();
}

void WorldWidget::Awake() {
    // An item centres itself on its object, so a new size of its own moves it.
    if (QQuickItem* item = Root().Native()) {
        QObject::connect(item, &QQuickItem::widthChanged, item, [] { SceneObject::NoteChange(); });
        QObject::connect(item, &QQuickItem::heightChanged, item, [] { SceneObject::NoteChange(); });
    }
    Place();
}

bool WorldWidget::IsFaceUp() const {
    return (Object().Rotation() * Vec3{0, 0, 1}).z >= 0;
}

WorldWidget::Placement WorldWidget::CurrentPlacement() const {
    const QSizeF size = Root() ? Root().Native()->size() : QSizeF(0, 0);
    const Quat rotation = Object().Rotation();
    const Vec3 scale = Object().WorldScale() * (Screen::CanvasSize().y / Camera::Height() / itemUnits_);
    const float mirror = IsFaceUp() || MirrorsFromBehind() ? 1 : -1;
    const Vec3 right = rotation * Vec3{scale.x * mirror, 0, 0};
    const Vec3 up = rotation * Vec3{0, scale.y, 0};
    const Vec2 centre = Camera::WorldToCanvas(Object().Position().XY());

    QTransform transform(Snapped(right.x), Snapped(-right.y), Snapped(-up.x), Snapped(up.y), centre.x, centre.y);
    transform.translate(-size.width() / 2, -size.height() / 2);
    return {transform, {{}, size}};
}

void WorldWidget::Place() {
    if (QQuickItem* item = Root().Native()) {
        if (Pose::Of(*item).Set(CurrentPlacement().itemToCanvas))
            Service<World>().moved = true;
        item->setZ(order_);
    }
}

Rect WorldWidget::CanvasRect() const {
    const Placement placement = CurrentPlacement();
    const QRectF rect = placement.itemToCanvas.mapRect(placement.bounds);
    return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height())};
}

bool WorldWidget::Covers(Vec2 worldPoint) const {
    const Placement placement = CurrentPlacement();
    const Vec2 point = Camera::WorldToCanvas(worldPoint);
    return placement.itemToCanvas.isInvertible() &&
           placement.bounds.contains(placement.itemToCanvas.inverted().map(QPointF(point.x, point.y)));
}

bool WorldWidget::PlaceAll() {
    auto& world = Service<World>();
    // Nothing has changed since a walk that moved nothing, so this one would move nothing either. A walk that moved
    // something is followed by one more, in which a sprite that holds its new size is drawn sharp.
    const World::Seen seen{SceneObject::Changes(), Screen::CanvasSize()};
    if (world.lastWalk == seen && !world.lastWalkMoved)
        return std::exchange(world.moved, false);
    for (const auto& widget : world.widgets)
        if (widget && widget->IsActiveAndEnabled())
            widget->Place();
    world.lastWalk = seen;
    world.lastWalkMoved = world.moved;
    return std::exchange(world.moved, false);
}

} // namespace engine
