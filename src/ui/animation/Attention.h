#pragma once

#include "engine/views/Item.h"

/// Swells and shakes an item for a second, to draw the eye. Stop the task before starting another on the same item.
/// `shakeDegrees` is the widest turn.
engine::Task PunchAndShake(engine::Owner& owner, const engine::Item& item, float shakeDegrees);
