#pragma once

#include "engine/core/Signal.h"
#include "engine/qt/PressGuard.h"
#include "engine/qt/WindowPlacement.h"
#include "engine/views/Layer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <array>
#include <map>

namespace engine {

/// The window, the canvas scaled into it with its layers, and the QML engine that fills them.
class Stage : public QObject {
public:
    Stage();
    ~Stage() override;

    QQuickWindow& Window() { return *window_; }
    QQuickItem& Canvas() const { return *canvas_; }
    QQuickItem& LayerItem(Layer layer) const { return *layers_[static_cast<std::size_t>(layer)]; }
    /// Device pixels to a canvas unit.
    qreal PixelScale() const { return canvas_->scale() * window_->devicePixelRatio(); }

    /// Null, after a fault, when the file cannot be made.
    QQuickItem* Create(std::string_view qmlFile, QQuickItem& parent, const QVariantMap& properties);
    /// Gives the canvas the window's shape, at least `Screen::kMinCanvas` each way. A table lays itself out again.
    void Fit();

    /// A view has begun to open or to close.
    void ViewsChanged() { pressGuard_.ViewsChanged(); }
    /// Once the next frame has let go of what hidden items drew, gives the memory back to the system.
    void ReturnMemoryAfterNextFrame() { returnMemory_ = true; }

    /// Runs the layouts in and around an item now, instead of before the next drawing.
    static void SettleAround(QQuickItem& item);
    static void SettleBelow(QQuickItem& item);

    Signal<> resized;
    /// When false, only a screenshot draws.
    bool drawsFrames = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// F11 toggles full screen; every other key goes to the keyboard.
    bool Press(const QKeyEvent& key);

    QQmlEngine qml_;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* canvas_;
    std::array<QQuickItem*, static_cast<std::size_t>(Layer::System) + 1> layers_{};
    PressGuard pressGuard_;
    WindowPlacement placement_;
    bool returnMemory_ = false;
};

} // namespace engine
