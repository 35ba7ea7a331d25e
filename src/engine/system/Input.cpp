/*
 * Hands queued touches to the program one per frame, and offers each key press to the handlers
 * from the top layer down until one returns true. Handlers are kept sorted as they are added, so
 * pressing a key just walks the list. Each belongs to an owner and is passed over once that
 * owner's life has ended.
 */
#include "engine/system/Input.h"

#include "engine/core/Service.h"
#include "engine/system/InputQueue.h"
#include "engine/views/Flow.h"

#include <algorithm>

namespace engine {
namespace {

/// Before the handlers of its layer and of the layers beneath.
template <class Handler, class Function>
void AddHandler(std::vector<Handler>& handlers, const Owner& owner, Layer layer, Function handle) {
    // An owner has at most one handler in a list, so adding another replaces the first.
    std::erase_if(handlers, [&](const auto& other) { return other.owner == &owner || other.life.expired(); });
    // Stopping at an equal layer puts the newest first within it: adding a 2 to layers 3, 2, 1
    // gives 3, new 2, old 2, 1.
    const auto place =
        std::find_if(handlers.begin(), handlers.end(), [&](const auto& other) { return other.layer <= layer; });
    handlers.insert(place, {&owner, owner.Life(), layer, std::move(handle)});
}

template <class Handler>
void RemoveHandlers(std::vector<Handler>& handlers, const Owner& owner) {
    std::erase_if(handlers, [&](const auto& handler) { return handler.owner == &owner || handler.life.expired(); });
}

} // namespace

void InputQueue::Add(Touch touch) {
    // Only the latest of several moves in a row is kept, so a press, three moves and a release
    // take three frames instead of five.
    if (touch.phase == Touch::Phase::Moved && !waiting.empty() && waiting.back().phase == Touch::Phase::Moved)
        waiting.pop_back();
    waiting.push_back(touch);
}

void InputQueue::BeginFrame() {
    // Without a waiting touch the frame has none; the last one is not repeated.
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
    AddHandler(Service<InputQueue>().backHandlers, owner, layer, std::move(handler));
}

void Input::StopBackKey(const Owner& owner) {
    RemoveHandlers(Service<InputQueue>().backHandlers, owner);
}

void Input::PressBackKey() {
    Shielded([] {
        // Walks a copy because a handler may change the list. Lives are checked just before each
        // call, since an earlier handler may have ended a later one's owner.
        const auto handlers = Service<InputQueue>().backHandlers;
        for (const auto& handler : handlers)
            if (!handler.life.expired() && handler.handle())
                return;
        // Reached only when no handler took the key.
        Flow::Back();
    });
}

void Input::OnKey(const Owner& owner, Layer layer, std::function<bool(Key)> handler) {
    AddHandler(Service<InputQueue>().keyHandlers, owner, layer, std::move(handler));
}

void Input::StopKey(const Owner& owner) {
    RemoveHandlers(Service<InputQueue>().keyHandlers, owner);
}

bool Input::PressKey(Key key) {
    bool taken = false;
    Shielded([&] {
        // A handler may add or remove handlers.
        const auto handlers = Service<InputQueue>().keyHandlers;
        taken = std::any_of(handlers.begin(), handlers.end(),
                            [&](const auto& handler) { return !handler.life.expired() && handler.handle(key); });
    });
    return taken;
}

int Input::DigitOf(Key key) {
    // Digit1 gives 1 and the next value 2, while keys ordered before Digit1 give 0. This relies on
    // the digits being the last values of Key, in rising order.
    return key >= Key::Digit1 ? static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1 : 0;
}

} // namespace engine
