#pragma once

#include "engine/scene/Component.h"

// Delayed calls made as routines. Unlike `Owner::Invoke`, they also stop when the component's object is deactivated.

namespace Utils {

/// Calls `action` after `delay` seconds of game time, and never before the next frame.
engine::Task CallDelayCoroutine(engine::Component& launcher, engine::Action action, float delay);

} // namespace Utils

namespace ExtensionMethods {

/// Calls `method` after `delay` seconds of game time, or at once when the delay is not positive.
engine::Task Invoke(engine::Component& component, engine::Action method, float delay);

} // namespace ExtensionMethods
