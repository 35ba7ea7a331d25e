#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace platform {

/// The outside service through which the backend reaches this device.
class PushService {
public:
    virtual ~PushService() = default;

    /// Gives the device's address on a later frame, or never.
    virtual void RequestToken(std::function<void(const std::string&)> onToken) = 0;

    engine::Signal<const std::string&> messageReceived;
};

} // namespace platform
