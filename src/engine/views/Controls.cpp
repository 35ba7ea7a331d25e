/*
 * Gives C++ typed access to the parts of the QML kit by passing each call on to a property,
 * function or signal of the item. The names in the strings are a contract with the QML files: the
 * compiler does not check them, so a rename must be made on both sides. The handles add no state
 * of their own, which is why even the setters are const.
 */
#include "engine/views/Controls.h"

namespace engine {
namespace {

/// A caption comes from one of three properties; the two others must be empty.
void SetCaption(const Item& item, std::string_view source, std::string_view value) {
    // `SetMarkup` on a label that had a key empties `key`, writes `markup` and empties `plain`, so
    // no earlier source is left beside the new one.
    for (const char* property : {"key", "markup", "plain"})
        item.Set(property, property == source ? value : "");
}

} // namespace

void Label::SetText(std::string_view text) const {
    SetCaption(*this, "plain", text);
}

void Label::SetMarkup(std::string_view markup) const {
    SetCaption(*this, "markup", markup);
}

void Label::SetKey(std::string_view key) const {
    SetCaption(*this, "key", key);
}

std::string Label::Text() const {
    return Get("caption").AsText();
}

void Image::SetPicture(const Picture& picture) const {
    Set("name", picture);
}

void Image::SetArt(std::string_view name) const {
    Set("name", name);
}

void Button::OnClick(const Owner& owner, Action callback) const {
    On("clicked", owner, std::move(callback));
}

void Button::ClearClicks() const {
    Off("clicked");
}

bool Button::IsInteractable() const {
    return Get("interactable").AsBool();
}

void Button::SetInteractable(bool interactable) const {
    Set("interactable", interactable);
}

Route Button::GetRoute() const {
    const std::string route = Get("route").AsText();
    // Splits at the first slash only: "a/b/c" gives category "a" and name "b/c". A name may
    // therefore hold a slash, but a category that holds one would not come back as it was set.
    const auto slash = route.find('/');
    return slash == std::string::npos ? Route() : Route{route.substr(0, slash), route.substr(slash + 1)};
}

void Button::SetRoute(const Route& route) const {
    Set("route", route.IsEmpty() ? "" : route.category + "/" + route.name);
}

bool Switch::IsOn() const {
    return Get("checked").AsBool();
}

void Switch::SetOn(bool on) const {
    Set("checked", on);
}

void Switch::OnToggled(const Owner& owner, std::function<void(bool)> callback) const {
    // The signal must carry the new state as its first argument; `at` throws on an empty list.
    On("toggled", owner,
       [callback = std::move(callback)](const Value::List& values) { callback(values.at(0).AsBool()); });
}

std::string Field::Text() const {
    return Get("text").AsText();
}

void Field::SetText(std::string_view text) const {
    Call("setText", {text});
}

void Field::Focus() const {
    Call("takeFocus");
}

void Field::OnEdited(const Owner& owner, std::function<void(const std::string&)> callback) const {
    On("edited", owner,
       [callback = std::move(callback)](const Value::List& values) { callback(values.at(0).AsText()); });
}

void Field::OnAccepted(const Owner& owner, Action callback) const {
    On("accepted", owner, std::move(callback));
}

Item List::Add(std::string_view qmlFile, const Value::Record& properties) const {
    // Rows live in the inner item named `listRows`, not in the list itself. The other row methods
    // rely on the same name.
    return Find("listRows").Create(qmlFile, properties);
}

std::vector<Item> List::Rows() const {
    return Find("listRows").Children();
}

void List::Clear() const {
    // Walks a copy of the rows. `Destroy` only schedules the deletion, but `Rows` leaves such rows
    // out at once, so new ones can be added straight away.
    for (const Item& row : Rows())
        row.Destroy();
}

void List::ScrollToEnd() const {
    Call("scrollTo", {Find("listRows").Size().y});
}

void List::ScrollTo(const Item& row) const {
    // Puts the middle of the row at the middle of the list. A row at 900, 100 high, in a list 500
    // high gives 900 - 200 = 700, which leaves 200 above and below it.
    Call("scrollTo", {row.Position().y + (row.Size().y - Size().y) / 2});
}

void Animator::Trigger(std::string_view name) const {
    Call("trigger", {name});
}

void Animator::StopAll() const {
    Call("stopAll");
}

void Animator::OnEvent(const Owner& owner, std::function<void(const std::string&)> callback) const {
    On("fired", owner,
       [callback = std::move(callback)](const Value::List& values) { callback(values.at(0).AsText()); });
}

void Animator::Play(bool reverse) const {
    Call("play", {reverse});
}

void Animator::Rewind() const {
    Call("rewind");
}

} // namespace engine
