#pragma once

#include "backend/contract/links/MessageLinks.h"
#include "engine/scene/Component.h"
#include "platform/push/PushService.h"

/// Gives the backend layer the device's push token, and the messages that arrive.
class PushMessaging : public engine::Component, public IPushMessaging {
public:
    explicit PushMessaging(platform::PushService& service) : service_(service) {}

    void RequestToken(TextHandler onToken) override { service_.RequestToken(Guard(std::move(onToken))); }

    void SetMessageHandler(TextHandler onMessage) override {
        service_.messageReceived.Disconnect(*this);
        service_.messageReceived.Connect(*this, std::move(onMessage));
    }

private:
    platform::PushService& service_;
};
