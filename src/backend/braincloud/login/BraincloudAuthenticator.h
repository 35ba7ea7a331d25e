#pragma once

#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/requests/BCGSInstance.h"

/// Signs the player in with a provider where need be, and then logs in to the backend with that identity.
class BraincloudAuthenticator : public BackendAuthenticator {
public:
    bool IsAuthenticated() const override;
    void AuthenticateDevice(Callback onState, bool forceCreate) override;
    void AuthenticateFacebook(Callback onState, bool forceCreate) override;
    void AuthenticateApple(Callback onState, bool forceCreate) override;
    void AuthenticateAccount(const std::string& username, const std::string& password, AUTH_TYPE type,
                             Callback onState) override;
    void Login(StatusCallback onLoginState) override;
    void Logout(StatusCallback onLogoutState) override;

private:
    void ConnectFacebook(const SignInProfile& profile, const Callback& onState, bool forceCreate);
    void ConnectApple(const SignInProfile& profile, const Callback& onState, bool forceCreate);
    /// A login handler that answers `result` with the converted reply.
    BCGSInstance::AuthCallback Answering(Callback onState, ResponseType result) const;
};
