/*
 * Shows a QML item only while both the widget's own flag and its object's active state allow it,
 * and destroys the item with the widget.
 */
#include "engine/views/Widget.h"

#include "engine/scene/SceneObject.h"

#include <QQuickItem>

namespace engine {

Widget::Widget(std::string_view qmlFile, Layer layer, const Value::Record& properties) : layer_(layer) {
    Value::Record initial = properties;
    initial.emplace_back("visible", false);
    root_ = Item::Of(layer).Create(qmlFile, initial);
}

Widget::~Widget() {
    root_.Destroy();
}

void Widget::SetShown(bool shown) {
    // Kept even while the object is inactive, so that OnEnable can apply it later.
    shown_ = shown;
    root_.SetVisible(shown_ && IsActiveAndEnabled());
}

void Widget::OnEnable() {
    if (root_)
        root_.Native()->setProperty("widgetName", QString::fromStdString(Object().Name()));
    root_.SetVisible(shown_);
}

void Widget::OnDisable() {
    root_.SetVisible(false);
}

} // namespace engine
