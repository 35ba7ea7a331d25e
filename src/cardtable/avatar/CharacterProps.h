#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

/// How the drape lies over a locked table's character in the home page's carousel.
struct DrapeSettings {
    engine::Vec2 PositionOffset;
    engine::Vec2 SizeOffset{1, 1};
};

/// A prop that takes over the result view after a win at a special table, and steers that view by messages.
class CharacterSpecialObject : public engine::Component {
public:
    using MessageHandler = std::function<void(const std::string&)>;

    void Initialize(MessageHandler handler) {
        messageHandler_ = std::move(handler);
        onInitialize.Emit();
    }

    void SendEventMessage(const std::string& message) const {
        if (messageHandler_)
            messageHandler_(message);
    }

    engine::Signal<> onInitialize;

private:
    MessageHandler messageHandler_;
};
