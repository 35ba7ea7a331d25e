#pragma once

#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "platform/StandIn.h"
#include "platform/push/PushService.h"

namespace platform {

/// Stands in for the push service with a token that nobody sends anything to.
class TestPush : public PushService, public StandIn {
public:
    TestPush() : StandIn("push") {}

    void RequestToken(std::function<void(const std::string&)> onToken) override {
        // The device's id logs its guest in, so the token must not give it away.
        Answer([onToken] { onToken("test-" + engine::Text::Md5(engine::Device::UniqueId())); }, [] {});
    }
};

} // namespace platform
