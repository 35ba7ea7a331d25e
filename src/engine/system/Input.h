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

/// The keys that play and choose. Enter and Space are `Confirm`; the digits are those of the main row or the keypad.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    Confirm,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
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

/// Offers the playing keys to `handler` while `owner` lives, asked as the back key's handlers are, until one returns
/// true. A handler takes a key only where a tap would land: see `ReachesTable` and `Item::IsReachable`.
void OnKey(const Owner& owner, Layer layer, std::function<bool(Key)> handler);
void StopKey(const Owner& owner);
/// Offers a key to the handlers; false when none took it.
bool PressKey(Key key);
/// 1 to 9 for a digit, else 0.
int DigitOf(Key key);

/// Whether a tap at this point of the table would pass every view and reach it.
bool ReachesTable(Vec2 world);
/// Whether Tab has put the focus ring on a control that can still be reached; Enter and Space are then its.
bool IsControlFocused();

} // namespace Input
} // namespace engine
