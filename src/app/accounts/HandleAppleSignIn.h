#pragma once

#include "app/accounts/SignInAttempt.h"
#include "engine/scene/Component.h"
#include "platform/signin/AppleSignInService.h"

/// Signs the player in with Apple by the cheapest way that works: a remembered user id, the quick login, the dialog.
/// It does not record Apple as the player's login; that waits until the backend has accepted it.
class HandleAppleSignIn : public engine::Component, public IAppleSignIn {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";        ///< In the preferences.
    static constexpr const char* AppleUserPayload = "AppleUserPayload"; ///< In the secure storage.

    explicit HandleAppleSignIn(platform::AppleSignInService& service);

    bool AppleSignInSupported() const { return signInService_.IsSupported(); }
    static bool isLogged();

    void SignIn(SignInAttempt::OnSuccess onSuccess, SignInAttempt::OnFailure onFailure) override;
    /// From the stored payload; empty without one.
    static std::string GetCurrentAccessToken();
    static std::string GetCurrentUserId();
    std::string GetAppleUserId() const override { return GetCurrentUserId(); }
    void CleanAppleUserKey() override;

private:
    using Service = platform::AppleSignInService;

    void CheckCredentialStatusForUserId(const std::string& userId);
    void AttemptQuickLogin();
    void SignInWithApple();
    void RevokedLoginForSignInWithApple();
    void Remember(const Service::Credential& credential);
    /// Answers with the stored payload.
    void LoginSuccess();

    Service& signInService_;
    SignInAttempt attempt_;
};
