/*
 * Tracks one waiter at a time: both kinds share `waiter_`, and showing either hides the last one
 * first.
 */
#include "ui/popups/BackendPopups.h"

#include "ui/popups/DirectPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/StandardPopups.h"

void BackendPopups::ShowNetworkError() {
    PopupManager::Instance().Show("NetworkError");
}

void BackendPopups::ShowWaiter(const std::string& title, const std::string& body, int seconds) {
    HideWaiter();
    waiter_ = DirectPopup::Show(DirectPopup::Type::Waiter, {title, body}, {}, static_cast<float>(seconds));
}

void BackendPopups::ShowMatchWaiter(const std::string& title, const std::string& body, const std::string& leave,
                                    std::function<void()> onLeave) {
    HideWaiter();
    engine::Popup* popup = StandardPopups::Get("PopupReconnecting");
    // The old waiter is gone by now, so without this popup none is shown.
    if (!popup)
        return;
    StandardPopups::Present(*popup, {title, body, leave}, {engine::Action(std::move(onLeave))});
    waiter_ = popup;
}

void BackendPopups::HideWaiter() {
    // Empties `waiter_` before hiding, so that a nested call finds nothing left to hide.
    if (const auto waiter = std::exchange(waiter_, nullptr))
        waiter->Hide();
}
