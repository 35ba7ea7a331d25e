#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

namespace engine {

/// Gives a scene object a QML file on the canvas. The items exist from construction, are hidden while the object is
/// inactive, and go with it. The driver names them "<object's name>/<item's name>".
class Widget : public Component {
public:
    /// `qmlFile` is a path under src/, such as "ui/topbar/TopBar.qml".
    Widget(std::string_view qmlFile, Layer layer, const Value::Record& properties = {});
    ~Widget() override;

    const Item& Root() const { return root_; }
    Layer GetLayer() const { return layer_; }

    template <class Handle = Item>
    Handle Find(std::string_view name) const {
        return root_.Find<Handle>(name);
    }

    bool IsShown() const { return shown_; }
    void SetShown(bool shown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Item root_;
    Layer layer_;
    bool shown_ = true;
};

} // namespace engine
