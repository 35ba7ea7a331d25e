#pragma once

#include "backend/requests/BCGSRequest.h"
#include "backend/requests/Responses.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace platform {
struct CloudLogin;
struct CloudReply;
} // namespace platform

/// The request layer's end of the cloud client: it logs the player in and runs the scripts. Services that the layer
/// does not cover are called on `platform::Cloud()` directly.
class BCGSInstance : public engine::Component {
public:
    /// Of the two callbacks of a login, exactly one is called.
    using AuthCallback = std::function<void(const AuthenticationResponse&)>;

    /// Created on first use, on the object "BCGSInstance", which survives scene loads.
    static BCGSInstance& Instance();
    /// Ends the login. The instance stays available, so that another login can follow at once.
    static void ResetInstance();

    /// Upper-case hexadecimal digits.
    static std::string StringToMD5(std::string_view text);

    /// True from the first frame on which there is a cloud client.
    bool Available() const;
    bool Authenticated() const;
    /// Announces a change on `BrainCloudAvailable`.
    void SetAvailability(bool available);
    /// Ends the login and stays unavailable from then on.
    void Stop();

    /// Logs in with the device id, creating the account if need be.
    void DeviceAuthenticationRequest(const BCGSData& loginData, AuthCallback onSuccess, AuthCallback onFailure);
    /// These two log in with the identity or, failing that, attach it to the account that is logged in.
    void FacebookConnectRequest(const std::string& userId, const std::string& accessToken, const BCGSData& loginData,
                                bool forceCreate, AuthCallback onSuccess, AuthCallback onFailure);
    void AppleConnectRequest(const std::string& userId, const std::string& identityToken, const BCGSData& loginData,
                             bool forceCreate, AuthCallback onSuccess, AuthCallback onFailure);
    /// Logs in to an existing account by name.
    void AuthenticationRequest(const std::string& userName, const std::string& password, AuthCallback onSuccess,
                               AuthCallback onFailure);

    /// Answers exactly once. A call that fails is answered with a "ClientError" that holds "error".
    void SendScriptRequest(const BCGSRequest& request, BCGSRequest::Callback onReply);
    /// Runs the script with that body, repeated through a restart of the server or a short outage, so that it is
    /// carried out once however often it goes out.
    void SendScriptUntilAnswered(const std::string& scriptName, const std::string& bodyJson,
                                 BCGSRequest::Callback onReply);

    engine::Signal<bool> BrainCloudAvailable;
    /// After every successful login, with the player's id.
    engine::Signal<const std::string&> BrainCloudAuthenticated;

private:
    struct Outcome {
        AuthCallback onSuccess;
        AuthCallback onFailure;
    };
    using ReplyHandler = std::function<void(const platform::CloudReply&)>;

    void Update() override;

    void Authenticate(const platform::CloudLogin& login, ReplyHandler onReply);
    void Attach(const platform::CloudLogin& login, const std::string& provider, const Outcome& outcome);
    void Conclude(const platform::CloudReply& reply, const Outcome& outcome);
    void AuthenticationSuccess(const std::string& replyText, const AuthCallback& onSuccess);
    static void AuthenticationFailed(const platform::CloudReply& reply, const AuthCallback& onFailure);

    bool ready_ = false;
    bool stopped_ = false;
};
