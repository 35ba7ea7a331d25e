#pragma once

#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"

#include <string>

/// Asks the backend, at the first online login of each day, whether there is a newer version, and offers its store
/// page.
class AppVersionChecker : public SubscribedComponent, public IBackendLoginResponse {
public:
    void OnBackendLoginDataReceived(bool isOnline) override;

    /// Any `update` but "false" brings up the offer.
    void ProcessResult(const std::string& update, const std::string& message, const std::string& title);
    /// Both texts are shown literally.
    void ShowPopup(const std::string& title, const std::string& message);
    static void OpenGameStorePage();
};
