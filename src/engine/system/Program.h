#pragma once

#include "engine/Runtime.h"
#include "engine/core/Signal.h"

namespace engine {

/// What the runtime was started with, and the program's own state. Internal to the engine.
struct Program {
    RuntimeOptions options{.headless = true};
    bool quitting = false;
    int targetFrameRate = 60;
    std::optional<bool> forcedReachable;
    Signal<const std::string&> addressOpened;
};

} // namespace engine
