#pragma once

#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/links/LoginLinks.h"
#include "engine/scene/Component.h"

/// One login. It decides whether this device logs in as a guest, with Facebook, with Apple or not at all, and answers
/// exactly once: `Success` or, for an offline start, `ServiceUnavailable`. Only a refused Facebook or Apple identity
/// gets no answer, since the app then logs out and reloads.
class LoginHandler : public engine::Owner {
public:
    /// In seconds. The second leaves the player time for a provider's own dialog.
    static constexpr float kDeviceTimeout = 20;
    static constexpr float kProviderTimeout = 90;

    explicit LoginHandler(BackendService& backend);

    /// A stored Facebook login was refused at the start, and the reload that followed opened the device's own profile.
    /// The player is told once, on the home page, how to get the linked profile back.
    static inline bool facebookSignInLost = false;

    void InitializeSession(StatusCallback onLoginState);
    /// Records that the player agrees to the move of their data from the previous backend.
    void SetUserMigrationConsent();

private:
    using Record = std::shared_ptr<AuthenticationData>;
    using Outcome = void (LoginHandler::*)(ResponseType, const Record&);

    void Initialize();
    void DoLoginOffline();
    void DeviceAuthentication();
    void OnDeviceAnswer(ResponseType result, const Record& login);
    void OnFacebookAnswer(ResponseType result, const Record& login);
    void OnAppleAnswer(ResponseType result, const Record& login);
    void Logout(engine::Action then);

    /// A callback for the authenticator. If it is not called in time the login is offline, and it does nothing.
    BackendAuthenticator::Callback Await(Outcome outcome, float timeout);
    void Answer(ResponseType result);
    BackendAuthenticator& Authenticator() const;

    engine::Weak<BackendService> backend_;
    StatusCallback onLoginState_;
};

/// Gives the backend layer a `LoginHandler` for each login that it starts.
class LoginStarter : public engine::Component, public ILoginDecision {
public:
    void InitializeSession(BackendService& backend, StatusCallback onLoginState) override;

private:
    std::unique_ptr<LoginHandler> handler_;
};
