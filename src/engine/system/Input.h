#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/views/Layer.h"

#include <optional>

namespace engine {

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    /// The point of the table's world under the finger.
    Vec2 world;
};

namespace Input {

/// This frame's step of a touch that no view took. A press and its release never share a frame.
std::optional<Touch> CurrentTouch();

/// Offers the back key to `handler` while `owner` lives. Handlers are asked from the top layer down, the latest first,
/// until one returns true; when none does, the flow goes back.
void OnBackKey(const Owner& owner, Layer layer, std::function<bool()> handler);
void StopBackKey(const Owner& owner);
/// Acts as if the back key had been pressed.
void PressBackKey();

} // namespace Input
} // namespace engine
