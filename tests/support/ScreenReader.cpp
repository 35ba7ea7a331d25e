/*
 * Turns the live item tree of a window into flat lists that tests can compare and act on. The list
 * readers share one recursive walk, which hands down names and a clip rectangle, and each filters
 * the items in its own callback. Positions are in window coordinates. Whether a point is covered
 * is asked of Receiver, not worked out from the rectangles.
 */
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

// Tries the centre first, then points towards the sides, top and bottom, so a control that is
// partly covered is still found. For a control 200 wide at x 100, the points across are 200, 140
// and 260.
std::optional<QPointF> FreePoint(QQuickItem& control, const QRectF& rect) {
    for (const QPointF share : {QPointF(0.5, 0.5), {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.15}, {0.5, 0.85}}) {
        const QPointF point = (rect.topLeft() + QPointF(rect.width() * share.x(), rect.height() * share.y())).toPoint();
        QQuickItem* receiver = Receiver(*control.window()->contentItem(), point);
        // A hit on a part of the control counts for it, but a control nested inside claims the hit
        // for itself.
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
    // Leaves out everything below the item as well, since children vanish with their parent.
    if (!item.isVisible() || item.opacity() < kFaintest)
        return;
    // Both names pass down to the children until one sets its own, so an unnamed part is listed
    // under its nearest named ancestor.
    if (const QVariant own = item.property("widgetName"); own.isValid())
        widget = own.toString().toStdString();
    if (!item.objectName().isEmpty())
        name = item.objectName().toStdString();

    const QRectF rect = item.mapRectToScene({{}, item.size()}).intersected(clip);
    visit(item, widget + "/" + name, rect);
    // Only an item that clips narrows the area for its children; others may have children that
    // reach beyond their box. The walk goes on even when the rectangle is empty.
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
    // Null when nothing has the focus, and then no control is marked as focused.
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
        // The number is taken before the checks below, so a control that is scrolled away or
        // disabled still uses one and the ids after it stay the same.
        const std::string id = numbering.Next(name);
        // An item without this property gives an invalid value, which is not equal to false, so it
        // counts as usable.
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
        // Clipped labels are numbered too, but those with no text are not.
        const std::string id = numbering.Next(name);
        if (!rect.isEmpty())
            labels.push_back({id, text.toStdString(), ToRect(rect), item.property("cut").toBool()});
    });
    return labels;
}

namespace {

/// The part of a text's box that its letters fill.
QRectF InkOf(const QQuickItem& text, const QRectF& box) {
    // The content can be larger than the box when the text overflows, so it is limited to the box.
    // In a box 200 wide at x 10, centred text 60 wide starts at 10 + 70 = 80.
    const qreal width = std::min(box.width(), text.property("contentWidth").toReal());
    const qreal height = std::min(box.height(), text.property("contentHeight").toReal());
    const int across = text.property("horizontalAlignment").toInt();
    const int upAndDown = text.property("verticalAlignment").toInt();
    const qreal x = across == Qt::AlignHCenter ? (box.width() - width) / 2
                    : across == Qt::AlignRight ? box.width() - width
                                               : 0;
    const qreal y = upAndDown == Qt::AlignVCenter  ? (box.height() - height) / 2
                    : upAndDown == Qt::AlignBottom ? box.height() - height
                                                   : 0;
    return {box.x() + x, box.y() + y, width, height};
}

bool IsWithin(const QQuickItem& item, const QQuickItem& ancestor) {
    return &item == &ancestor || ancestor.isAncestorOf(&item);
}

/// The view or popup that holds the item: what lies in another is beneath it or apart.
const QQuickItem* ViewOf(const QQuickItem* item) {
    // Gives null when no ancestor has the property; two such items then count as being in the same
    // view.
    while (item && !item->property("reveal").isValid())
        item = item->parentItem();
    return item;
}

} // namespace

// Collects caps, texts and frames in one walk and compares them afterwards, because a cap may lie
// over something that the walk meets later.
std::vector<std::string> ReadKeyCapsInTheWay(QQuickWindow& window) {
    // The frame of a panel or a tile takes this much of its edge.
    constexpr qreal kBorder = 8;
    struct Cap {
        QRectF rect;
        const QQuickItem* control;
        std::string name;
    };
    struct Seen {
        const QQuickItem* item;
        std::string name;
        QRectF rect;
        std::string text;
    };
    std::vector<Cap> caps;
    std::vector<Seen> texts;
    std::vector<Seen> frames;
    WalkWindow(window, [&](QQuickItem& item, const std::string& name, const QRectF& rect) {
        if (rect.isEmpty())
            return;
        const QString text = item.property("shownText").toString();
        QQuickItem* box = item.parentItem();
        // A cap's text sits in a box, whose grandparent is the control. A "shortcut" text without
        // that nesting is treated as ordinary text.
        QQuickItem* control = box && box->parentItem() ? box->parentItem()->parentItem() : nullptr;
        if (item.objectName() == "shortcut" && !text.isEmpty() && control && control->property("isControl").toBool())
            caps.push_back({box->mapRectToScene({{}, box->size()}), control, name});
        else if (!text.trimmed().isEmpty())
            texts.push_back({&item, name, InkOf(item, rect), text.toStdString()});
        if (item.property("framed").toBool())
            frames.push_back({&item, name, rect, ""});
    });
    std::vector<std::string> found;
    for (const Cap& cap : caps) {
        const QQuickItem* view = ViewOf(cap.control);
        for (const Seen& text : texts)
            if (ViewOf(text.item) == view && !IsWithin(*text.item, *cap.control) && cap.rect.intersects(text.rect))
                found.push_back(cap.name + " over " + text.name + " \"" + text.text + "\"");
        // The frame is grown by one pixel so that a cap touching it from outside counts, while a
        // cap wholly inside the border passes. Across a frame from 0 to 100, a cap from 20 to 40
        // is fine and one from 90 to 110 is reported.
        for (const Seen& frame : frames)
            if (ViewOf(frame.item) == view && !IsWithin(*frame.item, *cap.control) &&
                cap.rect.intersects(frame.rect.adjusted(-1, -1, 1, 1)) &&
                !frame.rect.adjusted(kBorder, kBorder, -kBorder, -kBorder).contains(cap.rect))
                found.push_back(cap.name + " over the edge of " + frame.name);
    }
    return found;
}

bool ReachesTable(QQuickWindow& window, engine::Vec2 point) {
    // True only if the receiver is the backdrop layer's own item, so anything else that takes the
    // touch makes it false.
    return Receiver(*window.contentItem(), {point.x, point.y}) == engine::Item::Of(engine::Layer::Backdrop).Native();
}

engine::Rect CanvasToWindow(engine::Rect rect) {
    // Mapping through the world layer's item applies its current scale and offset, so the result
    // holds only until the layout changes.
    const QQuickItem& layer = *engine::Item::Of(engine::Layer::World).Native();
    return ToRect(layer.mapRectToScene({rect.x, rect.y, rect.width, rect.height}));
}
