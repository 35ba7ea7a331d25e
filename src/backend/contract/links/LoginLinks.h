#pragma once

#include "backend/contract/ResponseType.h"
#include "cardtable/match/CurrentInstance.h"

#include <map>
#include <string>

class BackendService;

/// Decides how this device logs in, and does so through the service's authenticator.
class ILoginDecision : public CurrentInstance<ILoginDecision> {
public:
    virtual ~ILoginDecision() = default;

    virtual void InitializeSession(BackendService& backend, StatusCallback onLoginState) = 0;
};

/// What a sign-in provider tells about the player, by field name.
using SignInProfile = std::map<std::string, std::string>;

class IFacebookSignIn : public CurrentInstance<IFacebookSignIn> {
public:
    virtual ~IFacebookSignIn() = default;

    /// Calls one of the two. The profile holds "id", "first_name", "last_name", "email" and "token_for_business",
    /// and is empty when Facebook gave none.
    virtual void Login(std::function<void(const SignInProfile&)> onSuccess, DoneCallback onFailure) = 0;
    virtual void Logout() = 0;
    /// Whether the last login failed because the player closed Facebook's dialog.
    virtual bool WasCancelled() const = 0;
    virtual bool isFBLoggedIn() const = 0;
    /// The user id of the last completed login.
    virtual std::string GetId() const = 0;
    virtual std::string GetCurrentAccessId() const = 0;
    virtual std::string GetCurrentAccessToken() const = 0;
    /// Downloads the player's own picture into `UserGlobals::SetFacebookImage`; calls back with or without one.
    virtual void LoadOwnPicture(DoneCallback onDone) = 0;
};

class IAppleSignIn : public CurrentInstance<IAppleSignIn> {
public:
    virtual ~IAppleSignIn() = default;

    /// Calls one of the two. The profile holds "token", "id", "email" and "name".
    virtual void SignIn(std::function<void(const SignInProfile&)> onSuccess,
                        std::function<void(const std::string& error)> onFailure) = 0;
    virtual std::string GetAppleUserId() const = 0;
    /// Forgets the stored sign-in: the user id and its payload.
    virtual void CleanAppleUserKey() = 0;
};

class IDeepLinks : public CurrentInstance<IDeepLinks> {
public:
    virtual ~IDeepLinks() = default;

    struct Referral {
        std::string link;
        std::string code;
    };

    virtual Referral GenerateDeepLink(const std::string& commandCode) const = 0;
    /// The link that opened the app and has not been redeemed yet; empty when there is none.
    virtual std::string GetPendingLink() const = 0;
    virtual void SetPendingLink(const std::string& link) = 0;
    /// Acts on the pending link, if there is one.
    virtual void RedeemDeepLink() = 0;
};
