#pragma once

#include "engine/views/Controls.h"

class ViewBase;

/// For a view from which there is no way back: while it is open, the back key presses `button` if that can be pressed,
/// and otherwise does nothing.
void TakeBackKey(ViewBase& screen, engine::Button button = {});
