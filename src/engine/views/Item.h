#pragma once

#include "engine/core/Owner.h"
#include "engine/views/Layer.h"
#include "engine/views/Value.h"

class QQuickItem;

namespace engine {

/// A weak handle on a QML item. Once the item is gone, or if it was never found, writing does nothing and reading
/// gives empty values. A name, property, function or signal that a live item lacks is a fault.
class Item {
public:
    Item() = default;
    explicit Item(QQuickItem* item);

    /// The item that fills a layer of the canvas.
    static Item Of(Layer layer);

    explicit operator bool() const { return Native() != nullptr; }
    bool operator==(const Item& other) const { return Native() == other.Native(); }

    /// The descendant with that `objectName`, as one of the handles of Controls.h or as a plain item.
    template <class Handle = Item>
    Handle Find(std::string_view name) const {
        return Handle(FindNative(name, true));
    }
    bool Has(std::string_view name) const { return FindNative(name, false) != nullptr; }

    template <class Handle>
    Handle As() const {
        return Handle(Native());
    }

    /// Creates a QML file, named by its path under src/, as the last child. It lives as long as this item.
    Item Create(std::string_view qmlFile, const Value::Record& properties = {}) const;
    /// Takes the item off the screen at once; every handle on it is empty from the end of the frame.
    void Destroy() const;

    std::string Name() const;
    void SetName(std::string_view name) const;
    Item Parent() const;
    std::vector<Item> Children() const;
    /// Every `Button` of the kit below this item, hidden ones too, in tree order.
    std::vector<Item> Buttons() const;
    /// Draws it over its siblings.
    void Raise() const;

    void Set(const char* property, const Value& value) const;
    Value Get(const char* property) const;
    /// Calls a QML function whose parameters have no declared types.
    Value Call(const char* function, const Value::List& arguments = {}) const;
    /// Listens to a QML signal, such as "tapped" or "textChanged", while `owner` lives.
    void On(const char* signal, const Owner& owner, Action callback) const;
    void On(const char* signal, const Owner& owner, std::function<void(const Value::List&)> callback) const;
    /// Removes every C++ listener of that signal.
    void Off(const char* signal) const;

    /// Whether it is on the screen, which takes its parents into account.
    bool IsVisible() const;
    void SetVisible(bool visible) const;
    /// Whether it takes input, which takes its parents into account.
    bool IsEnabled() const;
    void SetEnabled(bool enabled) const;
    float Opacity() const;
    void SetOpacity(float opacity) const;

    /// Of the top left corner within the parent, y down.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    void SetScale(float scale) const;
    /// In degrees, clockwise.
    void SetRotation(float degrees) const;
    /// Its bounds on the canvas.
    Rect CanvasRect() const;

    /// Whether a tap on some part of it would land, past whatever covers it: on a control itself, on anything else
    /// within.
    bool IsReachable() const;
    /// Gives this control the keyboard's focus ring, scrolling its list to it if need be.
    void TakeKeyFocus() const;
    bool HasKeyFocus() const;

    /// A picture of what it shows now, `scale` pixels to a unit. It need not be on the screen.
    Picture Snapshot(float scale = 2) const;

    QQuickItem* Native() const;

private:
    struct Reference;

    QQuickItem* FindNative(std::string_view name, bool required) const;

    std::shared_ptr<Reference> reference_;
};

} // namespace engine
