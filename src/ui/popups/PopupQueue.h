#pragma once

#include "engine/views/View.h"

/// Popups that open unasked, such as a message or an invitation reward, wait here for their turn, so that the player
/// meets them one at a time. The screen is free when no popup is open and no view that holds it, such as the daily
/// prize, is up.
namespace PopupQueue {

bool IsFree();
/// The screen is not free while this view is open.
void Hold(const engine::View& view);

} // namespace PopupQueue
