#include "engine/qt/Keyboard.h"

#include "engine/core/Console.h"
#include "engine/core/Owner.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/qt/Stage.h"
#include "engine/system/Input.h"
#include "engine/views/KeyboardNames.h"
#include "engine/world/Camera.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr qreal kFaintest = 0.01;

// What the keyboard reads of the kit's controls, by name: every control has the first, and `Pressable` all four.
constexpr const char* kIsControl = "isControl";
constexpr const char* kInteractable = "interactable";
constexpr const char* kMain = "main";
constexpr const char* kClick = "click";

std::optional<Key> PlayingKey(int code) {
    if (code >= Qt::Key_1 && code <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + code - Qt::Key_1);
    switch (code) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return Key::Confirm;
    default: return std::nullopt;
    }
}

bool IsControl(const QQuickItem& item) {
    return item.property(kIsControl).toBool();
}

bool IsWriting(const QQuickItem* item) {
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

QQuickItem* ControlAround(QQuickItem* item) {
    while (item && !IsControl(*item))
        item = item->parentItem();
    return item;
}

/// Whether a press that goes to `receiver` lands on `target`: on a control when no other control is nearer, on
/// anything else when it is inside.
bool LandsOn(QQuickItem* receiver, const QQuickItem& target) {
    for (; receiver; receiver = receiver->parentItem()) {
        if (receiver == &target)
            return true;
        if (IsControl(*receiver) && IsControl(target))
            return false;
    }
    return false;
}

/// Shown, takes input, is switched on and is not faded out, parents included.
bool IsLive(const QQuickItem& control) {
    if (!control.isVisible() || !control.isEnabled() || control.property(kInteractable) == QVariant(false))
        return false;
    for (const QQuickItem* item = &control; item; item = item->parentItem())
        if (item->opacity() < kFaintest)
            return false;
    return true;
}

/// Its bounds in the window, less what the clipping items around it cut away.
QRectF VisibleRect(const QQuickItem& control) {
    QRectF rect = control.mapRectToScene({{}, control.size()});
    for (const QQuickItem* item = control.parentItem(); item; item = item->parentItem())
        if (item->clip())
            rect = rect.intersected(item->mapRectToScene({{}, item->size()}));
    return rect.intersected({{}, control.window()->size()});
}

/// The list that scrolls the item, if any.
QQuickItem* ScrollerAround(const QQuickItem& item) {
    for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem())
        if (parent->inherits("QQuickFlickable"))
            return parent;
    return nullptr;
}

/// A live control that its list, which a tap could reach, has scrolled out of sight.
bool IsScrolledAway(QQuickItem& control) {
    QQuickItem* scroller = ScrollerAround(control);
    return scroller && IsLive(control) &&
           !scroller->mapRectToScene({{}, scroller->size()}).contains(control.mapRectToScene({{}, control.size()})) &&
           Keyboard::IsReachable(*scroller);
}

/// Moves a list's content by that much, within its bounds.
void ScrollBy(QQuickItem& scroller, qreal distance) {
    const qreal reach = std::max<qreal>(0, scroller.property("contentHeight").toReal() - scroller.height());
    const qreal y = scroller.property("contentY").toReal() + distance;
    scroller.setProperty("contentY", std::clamp<qreal>(y, 0, reach));
}

/// Scrolls the list round a control until all of it shows.
void ScrollIntoView(QQuickItem& control) {
    constexpr qreal kRoom = 8;
    QQuickItem* scroller = ScrollerAround(control);
    auto* content = scroller ? scroller->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return;
    const QRectF rect = control.mapRectToItem(content, {{}, control.size()});
    const qreal top = scroller->property("contentY").toReal();
    qreal y = top;
    if (rect.top() < top)
        y = rect.top() - kRoom;
    else if (rect.bottom() > top + scroller->height())
        y = rect.bottom() + kRoom - scroller->height();
    ScrollBy(*scroller, y - top);
}

/// The frontmost list that a tap could reach and that has more to show.
void FindScroller(QQuickItem& item, QQuickItem*& found) {
    if (!item.isVisible() || item.opacity() < kFaintest)
        return;
    if (item.inherits("QQuickFlickable") && item.property("contentHeight").toReal() > item.height() &&
        Keyboard::IsReachable(item))
        found = &item;
    auto children = item.childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* left, auto* right) { return left->z() < right->z(); });
    for (QQuickItem* child : children)
        FindScroller(*child, found);
}

/// Up, Down, Page Up and Page Down that nobody took scroll the frontmost list; false for any other key.
bool Scroll(QQuickWindow& window, int code) {
    constexpr qreal kStep = 56;
    const bool page = code == Qt::Key_PageUp || code == Qt::Key_PageDown;
    if (!page && code != Qt::Key_Up && code != Qt::Key_Down)
        return false;
    QQuickItem* scroller = nullptr;
    FindScroller(*window.contentItem(), scroller);
    if (scroller) {
        const qreal step = page ? scroller->height() - kStep : kStep;
        ScrollBy(*scroller, code == Qt::Key_Up || code == Qt::Key_PageUp ? -step : step);
    }
    return true;
}

/// Every control that a tap could reach, in the order in which they are drawn; with `scrolledAway`, also those that a
/// list has scrolled out of sight.
template <class Keep>
void Collect(QQuickItem& item, std::vector<QQuickItem*>& found, const Keep& keep, bool scrolledAway) {
    if (!item.isVisible() || item.opacity() < kFaintest)
        return;
    if (IsControl(item) && keep(item) && (Keyboard::IsReachable(item) || (scrolledAway && IsScrolledAway(item))))
        found.push_back(&item);
    auto children = item.childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* left, auto* right) { return left->z() < right->z(); });
    for (QQuickItem* child : children)
        Collect(*child, found, keep, scrolledAway);
}

template <class Keep>
std::vector<QQuickItem*> Controls(QQuickWindow& window, const Keep& keep, bool scrolledAway = false) {
    std::vector<QQuickItem*> found;
    Collect(*window.contentItem(), found, keep, scrolledAway);
    return found;
}

/// Tab goes through a list too, scrolling it.
void MoveFocus(QQuickWindow& window, bool forward) {
    const auto controls = Controls(
        window, [](const QQuickItem&) { return true; }, true);
    if (controls.empty())
        return;
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const auto at = std::find(controls.begin(), controls.end(), Keyboard::FocusedControl(window)) - controls.begin();
    const std::ptrdiff_t next = at == count ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    Keyboard::Focus(*controls[static_cast<std::size_t>(next)]);
}

void Click(QQuickItem& control) {
    QMetaObject::invokeMethod(&control, kClick);
}

/// The frontmost main button that a tap could reach.
QQuickItem* MainButton(QQuickWindow& window) {
    const auto buttons = Controls(window, [](const QQuickItem& item) { return item.property(kMain).toBool(); });
    return buttons.empty() ? nullptr : buttons.back();
}

bool IsPressable(const QMetaObject* type) {
    for (; type; type = type->superClass())
        if (std::string_view(type->className()).starts_with("Pressable_QML"))
            return true;
    return false;
}

QQuickItem* FirstPressable(QQuickItem& item) {
    if (IsPressable(item.metaObject()))
        return &item;
    for (QQuickItem* child : item.childItems())
        if (QQuickItem* found = FirstPressable(*child))
            return found;
    return nullptr;
}

/// Once a window shows a control of the kit, what the keyboard reads of it is checked, once for the run.
void CheckTheKitOnce(QQuickWindow& window) {
    static bool checked = false;
    QQuickItem* control = checked ? nullptr : FirstPressable(*window.contentItem());
    if (!control)
        return;
    checked = true;
    for (const std::string& name : NamesTheKeyboardMisses(Item(control)))
        Console::Fault("engine/Kit/Pressable.qml has no \"" + name + "\", which the keyboard reads");
}

void PutRingAway(QQuickWindow& window) {
    QQuickItem* focus = window.activeFocusItem();
    if (focus && !IsWriting(focus) && ControlAround(focus))
        focus->setFocus(false);
}

/// The arrows move the ring between the tiles of a grid, such as the avatars or the decks, to the nearest one that way.
/// False when the ring is in no grid, or at its edge.
bool MoveInGrid(QQuickWindow& window, QQuickItem& focused, int code) {
    QQuickItem* grid = focused.parentItem();
    while (grid && !grid->inherits("QQuickGrid"))
        grid = grid->parentItem();
    if (!grid)
        return false;
    const QPointF from = focused.mapRectToScene({{}, focused.size()}).center();
    const auto inGrid = [grid](const QQuickItem& item) { return grid->isAncestorOf(&item); };
    QQuickItem* nearest = nullptr;
    qreal nearestScore = 0;
    for (QQuickItem* control : Controls(window, inGrid, true)) {
        const QPointF way = control->mapRectToScene({{}, control->size()}).center() - from;
        const bool across = code == Qt::Key_Left || code == Qt::Key_Right;
        const qreal ahead = (code == Qt::Key_Left || code == Qt::Key_Up ? -1 : 1) * (across ? way.x() : way.y());
        const qreal aside = std::abs(across ? way.y() : way.x());
        // Straight ahead counts more than off to the side.
        const qreal score = ahead + 2 * aside;
        if (control != &focused && ahead > 1 && (!nearest || score < nearestScore)) {
            nearest = control;
            nearestScore = score;
        }
    }
    if (nearest)
        Keyboard::Focus(*nearest);
    return nearest != nullptr;
}

/// The controls that had the ring when a key was pressed, newest last. A view or popup that a key opened takes the ring
/// away from the control beneath; once it has closed, the ring comes back to where it was.
class RingMemory : public QObject, public Owner {
public:
    static RingMemory& Of(QQuickWindow& window) {
        static QPointer<RingMemory> memory;
        if (!memory)
            memory = new RingMemory(window);
        return *memory;
    }

    void Note(QQuickItem* control) {
        if (!control)
            return;
        std::erase_if(held_, [control](const QPointer<QQuickItem>& held) { return !held || held == control; });
        held_.emplace_back(control);
        if (held_.size() > kKept)
            held_.erase(held_.begin());
    }

    /// For a while after a key, puts the ring back whenever none shows.
    void WatchAfterKey() {
        watchedSince_ = Time::Unscaled();
        if (!IsInvoking(kWatch))
            InvokeUnscaled(kWatch, kStepSeconds, [this] { Restore(); });
    }

    void Forget() {
        held_.clear();
        CancelInvoke(kWatch);
    }

private:
    static constexpr std::size_t kKept = 8;
    static constexpr double kWatchSeconds = 1.5;
    static constexpr float kStepSeconds = 0.1F;
    static constexpr const char* kWatch = "watch";

    explicit RingMemory(QQuickWindow& window) : window_(window) { setParent(&window); }

    void Restore() {
        if (Time::Unscaled() - watchedSince_ < kWatchSeconds)
            InvokeUnscaled(kWatch, kStepSeconds, [this] { Restore(); });
        if (Keyboard::FocusedControl(window_) || IsWriting(window_.activeFocusItem()))
            return;
        for (auto held = held_.rbegin(); held != held_.rend(); ++held)
            if (*held && Keyboard::IsReachable(**held)) {
                (*held)->forceActiveFocus(Qt::OtherFocusReason);
                return;
            }
    }

    std::vector<QPointer<QQuickItem>> held_;
    double watchedSince_ = 0;
    QQuickWindow& window_;
};

} // namespace

bool Keyboard::Press(QQuickWindow& window, const QKeyEvent& key) {
    CheckTheKitOnce(window);
    const int code = key.key();
    RingMemory& ring = RingMemory::Of(window);
    ring.Note(FocusedControl(window));
    ring.WatchAfterKey();
    if (code == Qt::Key_Escape || code == Qt::Key_Back) {
        if (!key.isAutoRepeat())
            Input::PressBackKey();
        return true;
    }
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
        MoveFocus(window, code == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    if (QQuickItem* writing = window.activeFocusItem(); IsWriting(writing)) {
        QQuickItem* field = ControlAround(writing);
        if (!field || IsReachable(*field))
            return false;
        // A popup has come over the field: the keys go to what lies on top, or Enter would press the field's
        // button again beneath it.
        writing->setFocus(false);
    }
    const std::optional<Key> playing = PlayingKey(code);
    if (!playing)
        return Scroll(window, code);
    // Only the arrows repeat while held.
    if (key.isAutoRepeat() && (*playing == Key::Confirm || Input::DigitOf(*playing) != 0))
        return true;

    QQuickItem* focused = FocusedControl(window);
    if (*playing == Key::Confirm && focused) {
        Click(*focused);
        return true;
    }
    if (Input::PressKey(*playing)) {
        // A key that the table or a chooser took leaves no ring elsewhere, unless the handler moved it.
        if (focused && FocusedControl(window) == focused)
            PutRingAway(window);
        return true;
    }
    if (*playing == Key::Confirm) {
        if (QQuickItem* main = MainButton(window))
            Click(*main);
    } else if (focused && MoveInGrid(window, *focused, code)) {
        return true;
    } else {
        Scroll(window, code);
    }
    return true;
}

std::vector<std::string> NamesTheKeyboardMisses(const Item& control) {
    if (!control)
        return {};
    const QMetaObject& type = *control.Native()->metaObject();
    std::vector<std::string> missing;
    for (const char* property : {kIsControl, kInteractable, kMain})
        if (type.indexOfProperty(property) < 0)
            missing.emplace_back(property);
    if (type.indexOfMethod(QByteArray(kClick) + "()") < 0)
        missing.emplace_back(std::string(kClick) + "()");
    return missing;
}

void Keyboard::PointerPressed(QQuickWindow& window) {
    PutRingAway(window);
    RingMemory::Of(window).Forget();
}

QQuickItem* Keyboard::Receiver(QQuickItem& item, QPointF point) {
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool inside = item.contains(item.mapFromScene(point));
    if (item.clip() && !inside)
        return nullptr;

    auto children = item.childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* left, auto* right) { return left->z() < right->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* receiver = Receiver(**child, point))
            return receiver;
    // A text accepts the button only for the sake of links.
    return inside && (item.acceptedMouseButtons() & Qt::LeftButton) && !item.inherits("QQuickText") ? &item : nullptr;
}

bool Keyboard::IsReachable(QQuickItem& control) {
    if (!control.window() || !IsLive(control))
        return false;
    const QRectF rect = VisibleRect(control);
    if (rect.isEmpty())
        return false;
    for (const QPointF share : {QPointF(0.5, 0.5), {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.15}, {0.5, 0.85}}) {
        const QPointF point = rect.topLeft() + QPointF(rect.width() * share.x(), rect.height() * share.y());
        if (LandsOn(Receiver(*control.window()->contentItem(), point), control))
            return true;
    }
    return false;
}

void Keyboard::Focus(QQuickItem& control) {
    if (!IsReachable(control) && IsScrolledAway(control))
        ScrollIntoView(control);
    // A field hands the focus to its editor.
    if (control.metaObject()->indexOfMethod("takeFocus()") >= 0)
        QMetaObject::invokeMethod(&control, "takeFocus");
    else
        control.forceActiveFocus(Qt::TabFocusReason);
}

QQuickItem* Keyboard::FocusedControl(QQuickWindow& window) {
    QQuickItem* control = ControlAround(window.activeFocusItem());
    return control && IsReachable(*control) ? control : nullptr;
}

bool Input::ReachesTable(Vec2 world) {
    const Stage& stage = Service<Stage>();
    const Vec2 onCanvas = Camera::WorldToCanvas(world);
    const QPointF point = stage.Canvas().mapToScene({onCanvas.x, onCanvas.y});
    QQuickWindow* window = stage.Canvas().window();
    return window && Keyboard::Receiver(*window->contentItem(), point) == &stage.LayerItem(Layer::Backdrop);
}

bool Input::IsControlFocused() {
    QQuickWindow* window = Service<Stage>().Canvas().window();
    return window && Keyboard::FocusedControl(*window) != nullptr;
}

} // namespace engine
