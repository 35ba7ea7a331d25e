#pragma once

#include <functional>
#include <string>

namespace platform {

/// What the app needs of Sign in with Apple. Every request ends in one of its two callbacks, on a later frame.
class AppleSignInService {
public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    struct Credential {
        std::string userId;
        std::string identityToken;
        std::string authorizationCode;
        std::string email;
        std::string fullName;
    };
    struct Error {
        std::string code; ///< "Canceled" when the player closed the dialog.
        std::string text;
    };
    using CredentialCallback = std::function<void(const Credential&)>;
    using ErrorCallback = std::function<void(const Error&)>;

    virtual ~AppleSignInService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsDialogOpen() const = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                                    ErrorCallback onError) = 0;
    /// Succeeds only with a credential that the device already holds.
    virtual void QuickLogin(CredentialCallback onCredential, ErrorCallback onError) = 0;
    /// Asks the player, for their full name and e-mail address too.
    virtual void LoginWithAppleId(CredentialCallback onCredential, ErrorCallback onError) = 0;

    /// The player has withdrawn the app's credential while it was running.
    std::function<void(const std::string&)> onCredentialsRevoked;
};

} // namespace platform
