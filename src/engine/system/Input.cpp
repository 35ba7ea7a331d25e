#include "engine/system/Input.h"

#include "engine/core/Service.h"
#include "engine/system/InputQueue.h"
#include "engine/views/Flow.h"

#include <algorithm>

namespace engine {

void InputQueue::Add(Touch touch) {
    if (touch.phase == Touch::Phase::Moved && !waiting.empty() && waiting.back().phase == Touch::Phase::Moved)
        waiting.pop_back();
    waiting.push_back(touch);
}

void InputQueue::BeginFrame() {
    current.reset();
    if (!waiting.empty()) {
        current = waiting.front();
        waiting.pop_front();
    }
}

std::optional<Touch> Input::CurrentTouch() {
    return Service<InputQueue>().current;
}

void Input::OnBackKey(const Owner& owner, Layer layer, std::function<bool()> handler) {
    StopBackKey(owner);
    auto& handlers = Service<InputQueue>().backHandlers;
    const auto place =
        std::find_if(handlers.begin(), handlers.end(), [&](const auto& other) { return other.layer <= layer; });
    handlers.insert(place, {&owner, owner.Life(), layer, std::move(handler)});
}

void Input::StopBackKey(const Owner& owner) {
    std::erase_if(Service<InputQueue>().backHandlers,
                  [&](const auto& handler) { return handler.owner == &owner || handler.life.expired(); });
}

void Input::PressBackKey() {
    Shielded([] {
        const auto handlers = Service<InputQueue>().backHandlers;
        for (const auto& handler : handlers)
            if (!handler.life.expired() && handler.handle())
                return;
        Flow::Back();
    });
}

} // namespace engine
