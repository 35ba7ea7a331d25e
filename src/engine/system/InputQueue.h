#pragma once

#include "engine/system/Input.h"

#include <deque>
#include <vector>

namespace engine {

/// The state behind `Input`. Internal to the engine.
struct InputQueue {
    struct BackHandler {
        const Owner* owner;
        std::weak_ptr<const void> life;
        Layer layer;
        std::function<bool()> handle;
    };

    void Add(Touch touch);
    void BeginFrame();

    std::deque<Touch> waiting;
    std::optional<Touch> current;
    /// In the order they are asked.
    std::vector<BackHandler> backHandlers;
};

} // namespace engine
