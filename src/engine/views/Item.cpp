/*
 * Lets the engine read, write, call and listen to a QML item by name through a light handle. The
 * handle holds a guarded pointer: once Qt has deleted the item, its methods do nothing or return a
 * default, so callers need not track the item's life. A property, function or signal that the item
 * lacks is reported as a fault. Methods that measure the item have the stage settle it first.
 */
#include "engine/views/Item.h"

#include "engine/core/Service.h"
#include "engine/qt/Keyboard.h"
#include "engine/qt/PictureData.h"
#include "engine/qt/SignalRelay.h"
#include "engine/qt/Stage.h"
#include "engine/qt/Strings.h"
#include "engine/qt/Variants.h"

#include <QPointer>
#include <QQmlProperty>

#include <fmt/core.h>

namespace engine {
namespace {

void ReportMissing(const QQuickItem& item, std::string_view kind, std::string_view name) {
    Console::Fault(fmt::format("{} \"{}\" has no {} \"{}\"", item.metaObject()->className(),
                               item.objectName().toStdString(), kind, name));
}

/// Breadth first, so that a view's own item wins over a namesake inside one of its parts.
QQuickItem* FindBelow(const QQuickItem& root, const QString& name) {
    QList<QQuickItem*> queue = root.childItems();
    // The list grows while the index walks it, so its size is read anew at each step. The root
    // itself is never matched.
    for (qsizetype index = 0; index < queue.size(); ++index) {
        if (queue[index]->objectName() == name)
            return queue[index];
        queue += queue[index]->childItems();
    }
    return nullptr;
}

// What counts as a button is having both properties, whatever the type. Parents come before their
// children, and the search goes on inside a button.
void CollectButtons(const QQuickItem& item, std::vector<Item>& buttons) {
    for (QQuickItem* child : item.childItems()) {
        if (child->property("interactable").isValid() && child->property("route").isValid())
            buttons.emplace_back(child);
        CollectButtons(*child, buttons);
    }
}

Vec2 ToVec2(qreal x, qreal y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// Draws an item in a window of its own, and puts it back.
QImage DrawApart(QQuickItem& item, qreal scale) {
    QQuickItem* parent = item.parentItem();
    const bool wasVisible = item.isVisible();
    const QPointF position = item.position();

    QQuickWindow window;
    // At least one pixel each way, since an item without a size would leave nothing to grab.
    window.resize((item.size() * scale).toSize().expandedTo({1, 1}));
    QQuickItem holder(window.contentItem());
    holder.setSize(item.size());
    holder.setTransformOrigin(QQuickItem::TopLeft);
    // The scale is put on the holder, so the item's own transform takes part unchanged.
    holder.setScale(scale);

    item.setParentItem(&holder);
    item.setPosition({});
    item.setVisible(true);
    for (QObject* child : item.findChildren<QObject*>())
        if (child->inherits("engine::DrawnItem"))
            child->setProperty("detail", scale / Service<Stage>().PixelScale());
    QImage image = window.grabWindow();
    // The item must be out of the holder before the function ends: the holder's destruction would
    // leave it without a visual parent. The image is already taken, so nothing here affects it.
    item.setVisible(wasVisible);
    item.setPosition(position);
    item.setParentItem(parent);
    return image;
}

} // namespace

struct Item::Reference {
    QPointer<QQuickItem> item;
};

Item::Item(QQuickItem* item) : reference_(item ? std::make_shared<Reference>(Reference{item}) : nullptr) {}

Item Item::Of(Layer layer) {
    return Item(&Service<Stage>().LayerItem(layer));
}

// Null for an empty handle and also once the item is gone. Ask again after any call that may
// delete the item, rather than keep the pointer.
QQuickItem* Item::Native() const {
    return reference_ ? reference_->item.data() : nullptr;
}

// With `required` false a miss is silent, for callers that only want to know whether the item is
// there.
QQuickItem* Item::FindNative(std::string_view name, bool required) const {
    if (!Native())
        return nullptr;
    QQuickItem* found = FindBelow(*Native(), ToQt(name));
    if (!found && required)
        ReportMissing(*Native(), "item", name);
    return found;
}

Item Item::Create(std::string_view qmlFile, const Value::Record& properties) const {
    return Item(Native() ? Service<Stage>().Create(qmlFile, *Native(), ToVariantMap(properties)) : nullptr);
}

void Item::Destroy() const {
    // The item stays a child of its parent until it goes, or its bindings would find none; it only must not be found.
    if (QQuickItem* item = Native()) {
        // `deleteLater` leaves the item alive until control returns to the event loop. Until then
        // the mark keeps it out of `Children`, and the cleared name keeps a search for its old
        // name from finding it.
        item->setProperty("doomed", true);
        Set("visible", false);
        item->setObjectName({});
        item->deleteLater();
    }
}

std::string Item::Name() const {
    return Native() ? Native()->objectName().toStdString() : "";
}

void Item::SetName(std::string_view name) const {
    Set("objectName", name);
}

Item Item::Parent() const {
    return Item(Native() ? Native()->parentItem() : nullptr);
}

std::vector<Item> Item::Children() const {
    std::vector<Item> children;
    if (Native())
        for (QQuickItem* child : Native()->childItems())
            if (!child->property("doomed").toBool())
                children.emplace_back(child);
    return children;
}

std::vector<Item> Item::Buttons() const {
    std::vector<Item> buttons;
    if (Native())
        CollectButtons(*Native(), buttons);
    return buttons;
}

void Item::Raise() const {
    if (!Parent())
        return;
    // Siblings of equal z are drawn in list order, so a place after the last puts the item on top.
    // The last one is left alone, as an item cannot be stacked after itself; a sibling with a
    // higher z still covers it.
    if (QQuickItem* last = Native()->parentItem()->childItems().last(); last != Native())
        Native()->stackAfter(last);
}

void Item::Set(const char* property, const Value& value) const {
    // Unlike QObject::setProperty, this also ends a binding that would overwrite the value.
    if (Native() && !QQmlProperty::write(Native(), QLatin1String(property), ToVariant(value)))
        ReportMissing(*Native(), "property that takes this value:", property);
}

Value Item::Get(const char* property) const {
    if (!Native())
        return {};
    // Qt returns an invalid value for an unknown name without a word, hence the check. It knows
    // declared properties only: one added at run time is reported too, though its value is still
    // returned.
    if (Native()->metaObject()->indexOfProperty(property) < 0)
        ReportMissing(*Native(), "property", property);
    return FromVariant(Native()->property(property));
}

Value Item::Call(const char* function, const Value::List& arguments) const {
    // An item that belongs to no QML engine has no script functions; the call then gives an empty
    // value without a fault.
    QJSEngine* scripts = Native() ? qjsEngine(Native()) : nullptr;
    if (!scripts)
        return {};
    // Looks the function up on the item's script object and calls it with the item as `this`, as
    // QML itself would. The arguments therefore need not match a C++ signature.
    const QJSValue self = scripts->toScriptValue(Native());
    const QJSValue callee = self.property(QLatin1String(function));
    if (!callee.isCallable()) {
        ReportMissing(*Native(), "function", function);
        return {};
    }

    QJSValueList values;
    for (const Value& argument : arguments)
        values.push_back(scripts->toScriptValue(ToVariant(argument)));
    // An error thrown in the script comes back as a value, not as a C++ exception, so it has to be
    // asked for.
    const QJSValue result = callee.callWithInstance(self, values);
    if (result.isError())
        Console::Fault(fmt::format("{}: {}", function, result.toString().toStdString()));
    return FromVariant(result.toVariant());
}

void Item::On(const char* signal, const Owner& owner, Action callback) const {
    // Wraps the callback to drop the signal's arguments, then connects it through the other
    // overload.
    On(signal, owner, [callback = std::move(callback)](const Value::List&) { callback(); });
}

void Item::On(const char* signal, const Owner& owner, std::function<void(const Value::List&)> callback) const {
    if (!Native())
        return;
    if (SignalRelay* relay = SignalRelay::For(*Native(), signal))
        relay->fired.Connect(owner, std::move(callback));
    else
        ReportMissing(*Native(), "signal", signal);
}

void Item::Off(const char* signal) const {
    if (SignalRelay* relay = Native() ? SignalRelay::For(*Native(), signal) : nullptr)
        relay->fired.Clear();
}

bool Item::IsVisible() const {
    return Native() && Native()->isVisible();
}

void Item::SetVisible(bool visible) const {
    Set("visible", visible);
}

bool Item::IsEnabled() const {
    return Native() && Native()->isEnabled();
}

void Item::SetEnabled(bool enabled) const {
    Set("enabled", enabled);
}

float Item::Opacity() const {
    return Native() ? static_cast<float>(Native()->opacity()) : 0;
}

void Item::SetOpacity(float opacity) const {
    Set("opacity", opacity);
}

Vec2 Item::Position() const {
    if (!Native())
        return {};
    // Qt Quick's positioners place their items late, when they are polished. The geometry is
    // therefore read only after this call, here as in `Size`, `CanvasRect` and `IsReachable`.
    Stage::SettleAround(*Native());
    return ToVec2(Native()->x(), Native()->y());
}

void Item::SetPosition(Vec2 position) const {
    if (Native())
        Native()->setPosition({position.x, position.y});
}

Vec2 Item::Size() const {
    if (!Native())
        return {};
    Stage::SettleAround(*Native());
    return ToVec2(Native()->width(), Native()->height());
}

void Item::SetSize(Vec2 size) const {
    // Written as properties, so a binding on either side ends, as `Set` explains.
    Set("width", size.x);
    Set("height", size.y);
}

void Item::SetScale(float scale) const {
    if (Native())
        Native()->setScale(scale);
}

void Item::SetRotation(float degrees) const {
    if (Native())
        Native()->setRotation(degrees);
}

Rect Item::CanvasRect() const {
    if (!Native())
        return {};
    Stage::SettleAround(*Native());
    // Maps through every scale and rotation up to the canvas and gives the box around the result:
    // an unscaled item of 100 by 50, turned by 90 degrees, yields 50 by 100.
    const QRectF rect = Native()->mapRectToItem(&Service<Stage>().Canvas(), {{}, Native()->size()});
    const Vec2 corner = ToVec2(rect.x(), rect.y());
    const Vec2 size = ToVec2(rect.width(), rect.height());
    return {corner.x, corner.y, size.x, size.y};
}

bool Item::IsReachable() const {
    if (!Native())
        return false;
    Stage::SettleAround(*Native());
    return Keyboard::IsReachable(*Native());
}

void Item::TakeKeyFocus() const {
    if (Native())
        Keyboard::Focus(*Native());
}

bool Item::HasKeyFocus() const {
    QQuickItem* item = Native();
    // An item outside any window cannot have the focus, and there would be no window to ask.
    return item && item->window() && Keyboard::FocusedControl(*item->window()) == item;
}

Picture Item::Snapshot(float scale) const {
    QQuickItem* item = Native();
    if (!item)
        return {};
    // Also true when only a parent is hidden. Such an item has no pixels in its window, so it is
    // drawn in another.
    if (!item->isVisible())
        return PictureData::FromImage(DrawApart(*item, scale));

    const QImage window = item->window()->grabWindow();
    const QRectF bounds = item->mapRectToScene({{}, item->size()});
    // The grabbed image is in device pixels, the bounds in logical ones. At a ratio of 2, an item
    // of 100 by 50 at (10, 20) is cut out at (20, 40) as 200 by 100, then resized to 100 by 50 for
    // a scale of 1. Whatever covers the item in the window is in the picture too.
    const qreal ratio = window.devicePixelRatio();
    return PictureData::FromImage(
        window.copy(QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toRect())
            .scaled((item->size() * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace engine
