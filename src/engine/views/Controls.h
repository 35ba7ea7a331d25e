#pragma once

#include "engine/views/Item.h"
#include "engine/views/Route.h"

// Typed handles on the parts of the QML kit.
namespace engine {

/// The kit's `Label`, or any part with a caption, such as a button.
class Label : public Item {
public:
    using Item::Item;

    /// Shown literally.
    void SetText(std::string_view text) const;
    /// Shown with the markup of Localization.h. Escape any outside text in it.
    void SetMarkup(std::string_view markup) const;
    /// Shows that key's text and follows the language.
    void SetKey(std::string_view key) const;
    /// What was last set, or the key's text.
    std::string Text() const;
};

/// The kit's `Picture`.
class Image : public Item {
public:
    using Item::Item;

    void SetPicture(const Picture& picture) const;
    /// Built-in art by name; an empty name shows nothing.
    void SetArt(std::string_view name) const;
};

/// The kit's `Pressable` and all that is built on it: `Button`, `IconButton`, `Tile`, `ListRow`.
class Button : public Label {
public:
    using Label::Label;

    void OnClick(const Owner& owner, Action callback) const;
    void ClearClicks() const;
    /// The button's own switch, whatever its parents say. A button that is off looks it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) const;
    /// What a click sends to the flow after its listeners have run; an empty route sends nothing.
    Route GetRoute() const;
    void SetRoute(const Route& route) const;
};

/// The kit's `Switch`.
class Switch : public Button {
public:
    using Button::Button;

    bool IsOn() const;
    /// Does not call the listeners.
    void SetOn(bool on) const;
    void OnToggled(const Owner& owner, std::function<void(bool)> callback) const;
};

/// The kit's `Field` and `TextBox`.
class Field : public Item {
public:
    using Item::Item;

    std::string Text() const;
    /// Does not call the listeners.
    void SetText(std::string_view text) const;
    void Focus() const;
    void OnEdited(const Owner& owner, std::function<void(const std::string&)> callback) const;
    /// The return key was pressed.
    void OnAccepted(const Owner& owner, Action callback) const;
};

/// The kit's `ScrollList`: rows or a grid of tiles that scroll, with an empty state.
class List : public Item {
public:
    using Item::Item;

    Item Add(std::string_view qmlFile, const Value::Record& properties = {}) const;
    std::vector<Item> Rows() const;
    void Clear() const;
    void ScrollToEnd() const;
    void ScrollTo(const Item& row) const;
};

/// The kit's `Motion`: named animations that C++ triggers, and one `progress` that plays either way. Parameters are
/// plain properties, written with `Set`.
class Animator : public Item {
public:
    using Item::Item;

    /// Restarts the animation with that `objectName`.
    void Trigger(std::string_view name) const;
    void StopAll() const;
    /// Listens to the events that its animations fire. An animation that runs to its end fires its own name.
    void OnEvent(const Owner& owner, std::function<void(const std::string&)> callback) const;

    /// Runs `progress` from 0 to 1, or back, and then fires "played" or "reversed".
    void Play(bool reverse = false) const;
    /// Puts `progress` at 0.
    void Rewind() const;
};

} // namespace engine
