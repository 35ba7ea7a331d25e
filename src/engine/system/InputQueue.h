#pragma once

#include "engine/system/Input.h"

#include <deque>
#include <vector>

namespace engine {

/// The state behind `Input`. Internal to the engine.
struct InputQueue {
    template <class Result, class... Arguments>
    struct Handler {
        const Owner* owner;
        std::weak_ptr<const void> life;
        Layer layer;
        std::function<Result(Arguments...)> handle;
    };
    using BackHandler = Handler<bool>;
    using KeyHandler = Handler<bool, Key>;

    void Add(Touch touch);
    void BeginFrame();

    std::deque<Touch> waiting;
    std::optional<Touch> current;
    /// Each in the order they are asked.
    std::vector<BackHandler> backHandlers;
    std::vector<KeyHandler> keyHandlers;
};

} // namespace engine
