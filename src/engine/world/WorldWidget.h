#pragma once

#include "engine/views/Widget.h"

namespace engine {

/// A QML file on the table, centred on its scene object and following its pose: counters, banners, the opponent. All
/// that is on the table is drawn as one layer, in rising drawing order and, within an order, the older first.
class WorldWidget : public Widget {
public:
    /// At scale 1, a world unit spans `itemUnitsPerWorldUnit` of the file's own units. With the default, the widget
    /// has its designed size on a canvas 900 high under a camera 10 high.
    explicit WorldWidget(std::string_view qmlFile, int order = 0, float itemUnitsPerWorldUnit = 90);

    int Order() const { return order_; }
    void SetOrder(int order);

    /// Its bounds on the canvas, as of now.
    Rect CanvasRect() const;
    bool Covers(Vec2 worldPoint) const;
    /// False while it is turned more than a quarter about the vertical or the horizontal axis.
    bool IsFaceUp() const;

    /// Moves every item to where its object is, and says whether any item moved since it was last asked. The runtime
    /// does this before a frame is drawn.
    static bool PlaceAll();

protected:
    void Awake() override;
    /// Brings the item up to date with the object.
    virtual void Place();
    /// Whether it is turned left for right when seen from behind, as anything with one face is.
    virtual bool MirrorsFromBehind() const { return true; }

private:
    struct Placement;

    Placement CurrentPlacement() const;

    int order_;
    float itemUnits_;
};

} // namespace engine
