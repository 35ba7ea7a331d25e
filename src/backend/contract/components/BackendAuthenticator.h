#pragma once

#include "backend/contract/AuthType.h"
#include "backend/contract/BackendComponent.h"
#include "backend/contract/ResponseType.h"
#include "backend/contract/records/AuthenticationData.h"

/// Logs the player in and out. An attempt that cannot start answers `ServiceUnavailable`, as does a Facebook or
/// Apple login that meets an outage of the backend.
class BackendAuthenticator : public BackendComponent {
public:
    using Callback = ResultCallback<AuthenticationData>;

    virtual bool IsAuthenticated() const = 0;

    /// `Fail` carries the reason in the record's `code`. The account is always created when it is missing.
    virtual void AuthenticateDevice(Callback onState, bool forceCreate) = 0;
    /// `Fail`, without a record: the Facebook sign-in failed. `NetworkError`, with one: the backend did not accept it.
    virtual void AuthenticateFacebook(Callback onState, bool forceCreate) = 0;
    /// `Fail`, with `errorMessage`: the Apple sign-in failed. `NetworkError`, without a record: the backend did not
    /// accept it.
    virtual void AuthenticateApple(Callback onState, bool forceCreate) = 0;
    virtual void AuthenticateAccount(const std::string& username, const std::string& password, AUTH_TYPE type,
                                     Callback onState) = 0;

    /// Logs in as this device did last time; `ServiceUnavailable` means an offline start.
    virtual void Login(StatusCallback onLoginState) = 0;
    /// Unlinks Facebook and Apple and clears the login state. Answers before it returns.
    virtual void Logout(StatusCallback onLogoutState) = 0;
};
