#include "support/ScreenReader.h"

#include "engine/qt/Keyboard.h"
#include "engine/views/Item.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <map>

namespace {

constexpr qreal kFaintest = 0.01;

engine::Rect ToRect(const QRectF& rect) {
    return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height())};
}

using engine::Keyboard::Receiver;

std::optional<QPointF> FreePoint(QQuickItem& control, const QRectF& rect) {
    for (const QPointF share : {QPointF(0.5, 0.5), {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.15}, {0.5, 0.85}}) {
        const QPointF point = (rect.topLeft() + QPointF(rect.width() * share.x(), rect.height() * share.y())).toPoint();
        QQuickItem* receiver = Receiver(*control.window()->contentItem(), point);
        while (receiver && !receiver->property("isControl").toBool())
            receiver = receiver->parentItem();
        if (receiver == &control)
            return point;
    }
    return std::nullopt;
}

/// Calls `visit` for each item that shows, with its id and the part of it that is not clipped away.
template <class Visit>
void Walk(QQuickItem& item, std::string widget, std::string name, QRectF clip, Visit& visit) {
    if (!item.isVisible() || item.opacity() < kFaintest)
        return;
    if (const QVariant own = item.property("widgetName"); own.isValid())
        widget = own.toString().toStdString();
    if (!item.objectName().isEmpty())
        name = item.objectName().toStdString();

    const QRectF rect = item.mapRectToScene({{}, item.size()}).intersected(clip);
    visit(item, widget + "/" + name, rect);
    for (QQuickItem* child : item.childItems())
        Walk(*child, widget, name, item.clip() ? rect : clip, visit);
}

template <class Visit>
void WalkWindow(QQuickWindow& window, Visit visit) {
    Walk(*window.contentItem(), "", "", QRectF({}, window.size()), visit);
}

class Numbering {
public:
    std::string Next(const std::string& id) {
        const int number = ++seen_[id];
        return number == 1 ? id : id + "#" + std::to_string(number);
    }

private:
    std::map<std::string, int> seen_;
};

} // namespace

/// The control round the item that has the keyboard's focus.
const QQuickItem* FocusedControl(const QQuickWindow& window) {
    const QQuickItem* item = window.activeFocusItem();
    while (item && !item->property("isControl").toBool())
        item = item->parentItem();
    return item;
}

std::vector<ControlOnScreen> ReadControls(QQuickWindow& window) {
    std::vector<ControlOnScreen> controls;
    Numbering numbering;
    const QQuickItem* focused = FocusedControl(window);
    WalkWindow(window, [&](QQuickItem& item, const std::string& name, const QRectF& rect) {
        if (!item.property("isControl").toBool())
            return;
        const std::string id = numbering.Next(name);
        if (rect.isEmpty() || item.property("interactable") == QVariant(false))
            return;
        if (const auto point = FreePoint(item, rect))
            controls.push_back({id,
                                item.property("caption").toString().toStdString(),
                                ToRect(rect),
                                {static_cast<float>(point->x()), static_cast<float>(point->y())},
                                &item == focused});
    });
    return controls;
}

std::vector<LabelOnScreen> ReadLabels(QQuickWindow& window) {
    std::vector<LabelOnScreen> labels;
    Numbering numbering;
    WalkWindow(window, [&](QQuickItem& item, const std::string& name, const QRectF& rect) {
        const QString text = item.property("shownText").toString();
        if (text.isEmpty())
            return;
        const std::string id = numbering.Next(name);
        if (!rect.isEmpty())
            labels.push_back({id, text.toStdString(), ToRect(rect), item.property("cut").toBool()});
    });
    return labels;
}

bool ReachesTable(QQuickWindow& window, engine::Vec2 point) {
    return Receiver(*window.contentItem(), {point.x, point.y}) == engine::Item::Of(engine::Layer::Backdrop).Native();
}

engine::Rect CanvasToWindow(engine::Rect rect) {
    const QQuickItem& layer = *engine::Item::Of(engine::Layer::World).Native();
    return ToRect(layer.mapRectToScene({rect.x, rect.y, rect.width, rect.height}));
}
