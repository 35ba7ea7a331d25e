#pragma once

#include "backend/contract/links/PopupLinks.h"
#include "engine/views/Popup.h"

/// Shows the popups that the backend layer asks for. The `PopupManager` brings it along.
class BackendPopups : public engine::Component, public IBackendPopups {
public:
    void ShowNetworkError() override;
    void ShowWaiter(const std::string& title, const std::string& body, int seconds) override;
    void ShowMatchWaiter(const std::string& title, const std::string& body, const std::string& leave,
                         std::function<void()> onLeave) override;
    void HideWaiter() override;

private:
    engine::Weak<engine::Popup> waiter_;
};
