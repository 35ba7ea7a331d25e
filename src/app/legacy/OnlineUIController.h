#pragma once

#include "engine/views/Controls.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/Subscribed.h"

/// Switches a screen's online-only buttons off while there is no connection.
class OnlineUIController : public SubscribedComponent, public IConnectionStatus {
public:
    explicit OnlineUIController(std::vector<engine::Button> buttons = {}) : buttons_(std::move(buttons)) {}

    /// The device has a network and the backend counts as online.
    static bool IsOnline();

    void UpdateElements() { EnableOnlineButtons(IsOnline()); }
    void EnableOnlineButtons(bool enabled);

    void ConnectionStatusBackend(bool isOnline) override { OnStatus(isOnline); }
    void ConnectionStatusInternet(bool isOnline) override { OnStatus(isOnline); }

private:
    void OnStatus(bool isOnline);

    std::vector<engine::Button> buttons_;
};
