#pragma once

#include "engine/core/Console.h"
#include "engine/core/Owner.h"

#include <vector>

namespace engine {

/// A list of listeners, called in the order they joined. A listener leaves with its owner, and may change the list or
/// destroy the signal while it is being called.
template <class... Arguments>
class Signal {
public:
    void Connect(const Owner& owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->life.expired(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{&owner, owner.Life(), std::move(callback)}));
    }

    void Disconnect(const Owner& owner) {
        for (const auto& listener : listeners_)
            if (listener->owner == &owner)
                listener->life.reset();
    }

    void Clear() {
        for (const auto& listener : std::exchange(listeners_, {}))
            listener->life.reset();
    }

    void Emit(Arguments... arguments) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners)
            if (!listener->life.expired())
                Shielded([&] { listener->callback(arguments...); });
    }

private:
    struct Listener {
        const Owner* owner;
        std::weak_ptr<const void> life;
        std::function<void(Arguments...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace engine
