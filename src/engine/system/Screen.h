#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// The app's screen: a canvas of the window's shape, scaled into it. A view that stays a portrait column stands in
/// the middle of it.
namespace engine::Screen {

/// The canvas always has room for this many of its own units.
inline constexpr Vec2 kMinCanvas{450, 800};

/// In pixels, without the window's margins.
int Width();
int Height();
/// In the units that views are laid out in, y down.
Vec2 CanvasSize();
/// In pixels from the bottom left corner. A desktop window has no cut-out, so it is the whole screen.
Rect SafeArea();
Signal<>& Resized();

} // namespace engine::Screen
