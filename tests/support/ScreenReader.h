#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

class QQuickWindow;

/// Something that a finger can reach. Ids are "<widget>/<item>"; a repeated one gets "#2", "#3"... in tree order.
struct ControlOnScreen {
    std::string id;
    std::string text;
    /// In window pixels, as is the point, which nothing covers.
    engine::Rect rect;
    engine::Vec2 point;
    /// It has the keyboard's focus.
    bool focused = false;
};

struct LabelOnScreen {
    std::string id;
    std::string text;
    engine::Rect rect;
    /// The text does not fit its box.
    bool cut = false;
};

std::vector<ControlOnScreen> ReadControls(QQuickWindow& window);
std::vector<LabelOnScreen> ReadLabels(QQuickWindow& window);
/// What each key's cap that shows lies over: a text other than its own control's, or the border of a panel or tile.
/// Each is "<cap's control> over <what>".
std::vector<std::string> ReadKeyCapsInTheWay(QQuickWindow& window);
/// Whether a touch at this point of the window passes every view and reaches the table.
bool ReachesTable(QQuickWindow& window, engine::Vec2 point);
engine::Rect CanvasToWindow(engine::Rect rect);
