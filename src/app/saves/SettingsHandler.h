#pragma once

#include "foundation/events/SaveEvents.h"
#include "foundation/events/Subscribed.h"

enum class RESOURCETYPE;

/// Drives the save handlers on its own object, in their order there, and carries the actions of the settings controls.
class SettingsHandler : public SubscribedComponent, public IGeneralSaveRequest {
public:
    // None of these saves by itself.
    static void EnableSFX(bool enabled);
    static void EnableNotifications(bool enabled);
    static void EnableOnlineChat(bool enabled);
    /// From 0, slow, to `SettingsData::kMaxAnimationSpeed`.
    static void SetAnimationSpeed(int index);
    /// A language that the app lacks changes nothing.
    static void SetLanguage(std::string_view language);

    static void OpenWebsite();
    static void OpenInstagram();
    static void OpenFacebook();
    static void OpenPrivacyWeb();
    static void OpenTermsOfServiceWeb();

    void Load(const std::shared_ptr<AccountDetailsData>& accountDetails) override;
    /// Also fetches the chosen deck.
    void Save() override;

protected:
    void Start() override;

private:
    void Download(const std::string& contentName, RESOURCETYPE type);
};
