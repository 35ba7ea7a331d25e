#pragma once

#include "backend/contract/links/LoginLinks.h"
#include "engine/core/Owner.h"
#include "platform/signin/FacebookSdk.h"

#include <memory>
#include <optional>

/// How a login with Facebook goes on one operating system.
class FacebookPlatform : public engine::Owner {
public:
    /// Receives nothing when the login failed.
    using Completion = std::function<void(const std::optional<SignInProfile>&)>;

    explicit FacebookPlatform(platform::FacebookSdk& sdk) : sdk_(sdk) {}
    /// The variant for this device.
    static std::unique_ptr<FacebookPlatform> Create(platform::FacebookSdk& sdk);

    /// Through Facebook's dialog.
    virtual void Login(Completion onLoginComplete) = 0;
    /// For a player who is logged in already: only fetches the profile.
    virtual void AutoLogin(const SignInProfile& storedProfile, Completion onLoginComplete);
    virtual void Logout();
    /// Whether the last login ended with the player closing the dialog.
    bool WasCancelled() const { return wasCancelled_; }

protected:
    static inline const std::vector<std::string> kPermissions{"public_profile", "email"};

    platform::FacebookSdk& Sdk() const { return sdk_; }
    /// Called by each login as it ends.
    void NoteCancelled(bool cancelled) { wasCancelled_ = cancelled; }
    /// An error also logs out.
    void FetchProfile(const SignInProfile& parameters, const Completion& onLoginComplete);

private:
    platform::FacebookSdk& sdk_;
    bool wasCancelled_ = false;
};

class FacebookPlatformAndroid : public FacebookPlatform {
public:
    using FacebookPlatform::FacebookPlatform;
    void Login(Completion onLoginComplete) override;
};

/// Logs in with limited tracking, and so without the Graph service.
class FacebookPlatformIOS : public FacebookPlatform {
public:
    using FacebookPlatform::FacebookPlatform;
    void Login(Completion onLoginComplete) override;
};
