/*
 * Passes logins and scripts to the cloud client and turns its replies into the layer's own
 * response types. A login request pairs its two callbacks in an `Outcome` and goes through
 * `Authenticate`; some failures lead to a second step, a repeat or an attach, before `Conclude`
 * picks the callback. Script calls skip that path and only have their reply reshaped by
 * `ToScriptReply`. Without a cloud client both routes answer with the same network failure, so
 * callers need no separate case for it. `Update` raises the availability until `Stop` ends that
 * for good.
 */
#include "backend/requests/BCGSInstance.h"

#include "backend/contract/links/LoginLinks.h"
#include "backend/requests/Secrets.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/log/CLog.h"
#include "foundation/util/OVUtils.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

using platform::CloudLogin;
using platform::CloudReply;
using platform::IdentityType;

namespace {

engine::Weak<BCGSInstance> instance;

void Log(const std::string& message) {
    CLog::Log("Authentication", message);
}

CloudReply NoClient() {
    return CloudReply::Failure(CloudReply::kNetworkFailure, platform::reason::kNoNetwork, "There is no cloud client");
}

bool IsUnknownIdentity(const CloudReply& reply) {
    constexpr int kStatusNoAccount = 202;
    return reply.status == kStatusNoAccount && reply.reasonCode == platform::reason::kUnknownIdentity;
}

/// The reply itself when it holds what the script returned, else an error in its place.
BCGSObject ToScriptReply(const CloudReply& reply) {
    BCGSObject whole = BCGSObject::FromJson(reply.text);
    // A successful status is not enough: a reply without "response" under "data" also becomes an
    // error. An empty record takes the place of missing "data", so the second lookup needs no
    // check of its own.
    if (reply.Ok() && whole.GetObject("data").value_or(BCGSData()).GetForceObject("response"))
        return whole;
    BCGSObject failure(BCGSTypedResponse::kClientError);
    failure.Add("error", BCGSDictionary{{"status", reply.status},
                                        {"code", reply.reasonCode},
                                        {"error", whole.GetString("status_message")}});
    return failure;
}

void AdoptDeepLink(const BCGSData& login) {
    // Each missing level becomes an empty record, so a login without custom data simply sets no
    // link.
    const BCGSData custom =
        login.GetObject("scriptData").value_or(BCGSData()).GetObject("customData").value_or(BCGSData());
    if (auto* links = IDeepLinks::Current(); links && custom.ContainsKey("deepLink")) {
        links->SetPendingLink(custom.GetString("deepLink"));
        CLog::Log("Network", "Deeplink founded " + custom.GetString("deepLink"));
    }
}

} // namespace

BCGSInstance& BCGSInstance::Instance() {
    if (!instance) {
        CLog::Log("Braincloud", "BCGS: Initializing BCGS Instance...");
        engine::SceneObject& object = engine::Scene::Create("BCGSInstance");
        engine::Scene::KeepAcrossLoads(object);
        instance = object.Add<BCGSInstance>();
        CLog::Log("Braincloud", "BCGS: BCGS Ready...");
    }
    return *instance;
}

void BCGSInstance::ResetInstance() {
    if (platform::HasCloud())
        platform::Cloud().Logout();
}

std::string BCGSInstance::StringToMD5(std::string_view text) {
    return engine::Text::Upper(engine::Text::Md5(text));
}

bool BCGSInstance::Available() const {
    return ready_ && platform::HasCloud();
}

bool BCGSInstance::Authenticated() const {
    return Available() && platform::Cloud().IsAuthenticated();
}

void BCGSInstance::SetAvailability(bool available) {
    // The new value is stored before the signal goes out, so a listener that asks `Available()`
    // sees the new state. An unchanged value emits nothing, which matters because `Update` calls
    // this on every frame.
    if (std::exchange(ready_, available) != available)
        BrainCloudAvailable.Emit(available);
}

void BCGSInstance::Stop() {
    // Without this flag `Update` would raise the availability again on the next frame.
    stopped_ = true;
    ResetInstance();
    SetAvailability(false);
}

void BCGSInstance::Update() {
    // This only ever raises the flag. If the client goes away, `Available()` turns false through
    // its own check, but no signal is emitted.
    if (!stopped_ && platform::HasCloud())
        SetAvailability(true);
}

void BCGSInstance::SendScriptRequest(const BCGSRequest& request, BCGSRequest::Callback onReply) {
    // Captures the callback but not `this`, so the reply can be delivered without touching the
    // instance. The missing client below uses the same handler, and its caller gets a
    // "ClientError" too.
    const auto answer = [onReply = std::move(onReply)](const CloudReply& reply) {
        CallIfSet(onReply, ToScriptReply(reply));
    };
    if (platform::HasCloud())
        platform::Cloud().RunScript(request.ScriptName(), request.JSON(), answer);
    else
        InvokeUnscaled("NoClient", 0, [answer] { answer(NoClient()); });
}

void BCGSInstance::SendScriptUntilAnswered(const std::string& scriptName, const std::string& bodyJson,
                                           BCGSRequest::Callback onReply) {
    const auto answer = [onReply = std::move(onReply)](const CloudReply& reply) {
        CallIfSet(onReply, ToScriptReply(reply));
    };
    if (platform::HasCloud())
        platform::Cloud().RunScriptUntilAnswered(scriptName, bodyJson, answer);
    else
        InvokeUnscaled("NoClient", 0, [answer] { answer(NoClient()); });
}

void BCGSInstance::DeviceAuthenticationRequest(const BCGSData& loginData, AuthCallback onSuccess,
                                               AuthCallback onFailure) {
    const std::string deviceId = OVUtils::CheckDeviceIdBraincloud();
    // The password is derived from the device id, so nothing but the id is needed to log in again.
    // Its exact form, upper case included, must stay, or accounts created with it would no longer
    // match.
    const CloudLogin login{IdentityType::Universal, deviceId, StringToMD5(deviceId), true, loginData.JSON()};
    const Outcome outcome{std::move(onSuccess), std::move(onFailure)};
    Authenticate(login, [this, login, outcome](const CloudReply& reply) {
        // An unknown identity gets one repeat of the same login. The second reply is final
        // whatever it says, so this cannot loop.
        if (IsUnknownIdentity(reply))
            Authenticate(login, [this, outcome](const CloudReply& retried) { Conclude(retried, outcome); });
        else
            Conclude(reply, outcome);
    });
}

void BCGSInstance::FacebookConnectRequest(const std::string& userId, const std::string& accessToken,
                                          const BCGSData& loginData, bool forceCreate, AuthCallback onSuccess,
                                          AuthCallback onFailure) {
    Log("Facebook Auth data:");
    Log("BCGSInstance: Sending Facebook Auth Request: Id: " + userId);
    Log(WithoutSecrets(loginData.JSON()));

    const CloudLogin login{IdentityType::Facebook, userId, accessToken, forceCreate, loginData.JSON()};
    const Outcome outcome{std::move(onSuccess), std::move(onFailure)};
    Authenticate(login, [this, login, outcome](const CloudReply& reply) {
        if (reply.Ok())
            Log("Facebook auth ok - response:" + WithoutSecrets(reply.text));
        else
            Log(fmt::format("FacebookLimited Auth Response Failed: code:{}, status:{}, error:{}", reply.reasonCode,
                            reply.status, reply.text));

        // Success, a refused token and an outage end the attempt here. `Attach` would present the
        // same token again, so it is no help against a refusal. Other failures go on to it, for
        // instance when the identity is unknown and `forceCreate` is off.
        if (reply.Ok() || reply.reasonCode == platform::reason::kTokenRefused || CloudReply::IsOutage(reply.status))
            Conclude(reply, outcome);
        else
            Attach(login, "Facebook", outcome);
    });
}

void BCGSInstance::AppleConnectRequest(const std::string& userId, const std::string& identityToken,
                                       const BCGSData& loginData, bool forceCreate, AuthCallback onSuccess,
                                       AuthCallback onFailure) {
    Log("BCGSInstance: Sending Apple Auth Request: Id: " + userId);
    const CloudLogin login{IdentityType::Apple, userId, identityToken, forceCreate, loginData.JSON()};
    const Outcome outcome{std::move(onSuccess), std::move(onFailure)};
    Authenticate(login, [this, login, outcome](const CloudReply& reply) {
        // The outage test comes first, because any other failure goes on to `Attach`. Unlike the
        // Facebook login, a refused token is not singled out here.
        if (CloudReply::IsOutage(reply.status))
            return Conclude(reply, outcome);
        if (!reply.Ok())
            return Attach(login, "Apple", outcome);
        Log("Apple auth ok - response:" + WithoutSecrets(reply.text));
        Conclude(reply, outcome);
    });
}

void BCGSInstance::AuthenticationRequest(const std::string& userName, const std::string& password,
                                         AuthCallback onSuccess, AuthCallback onFailure) {
    const Outcome outcome{std::move(onSuccess), std::move(onFailure)};
    // No creation flag or login data is given, so the defaults of `CloudLogin` apply. The first
    // reply is final.
    Authenticate({IdentityType::Universal, userName, password},
                 [this, outcome](const CloudReply& reply) { Conclude(reply, outcome); });
}

void BCGSInstance::Authenticate(const CloudLogin& login, ReplyHandler onReply) {
    // The handlers passed in here capture `this`, so they go through `Guard` before the client
    // keeps them.
    if (platform::HasCloud())
        platform::Cloud().Authenticate(login, Guard(std::move(onReply)));
    else
        InvokeUnscaled("NoClient", 0, [onReply = std::move(onReply)] { onReply(NoClient()); });
}

void BCGSInstance::Attach(const CloudLogin& login, const std::string& provider, const Outcome& outcome) {
    // Checked again because the client may have gone since the login was sent. This ends in the
    // failure callback.
    if (!platform::HasCloud())
        return Conclude(NoClient(), outcome);
    const auto conclude = [this, provider, outcome](const CloudReply& reply) {
        if (reply.Ok())
            Log(provider + " auth ok - attach to old user - response:" + WithoutSecrets(reply.text));
        // A successful attach takes the same path as a login, so `BrainCloudAuthenticated` is
        // emitted for it too.
        Conclude(reply, outcome);
    };
    platform::Cloud().Identity().Attach(login.type, login.id, login.token, Guard(conclude));
}

void BCGSInstance::Conclude(const CloudReply& reply, const Outcome& outcome) {
    if (reply.Ok())
        AuthenticationSuccess(reply.text, outcome.onSuccess);
    else
        AuthenticationFailed(reply, outcome.onFailure);
}

void BCGSInstance::AuthenticationSuccess(const std::string& replyText, const AuthCallback& onSuccess) {
    Log("BCGSInstance: Auth Response: " + WithoutSecrets(replyText));
    const BCGSData login = BCGSData(replyText).GetObject("data").value_or(BCGSData());
    // The link is handed over before the signal and the callback, so it is already pending when
    // they run.
    AdoptDeepLink(login);

    const AuthenticationResponse response(login);
    BrainCloudAuthenticated.Emit(response.UserId());
    CallIfSet(onSuccess, response);
}

void BCGSInstance::AuthenticationFailed(const CloudReply& reply, const AuthCallback& onFailure) {
    Log(fmt::format("BCGSInstance: Auth Response Failed: code:{}, status:{}, error:{}", reply.reasonCode, reply.status,
                    reply.text));
    // Packs the failure under "code", "status" and "error", so that both callbacks can take the
    // same response type. No signal is emitted for a failed login.
    const BCGSData record(BCGSDictionary{{"code", reply.reasonCode}, {"status", reply.status}, {"error", reply.text}});
    CallIfSet(onFailure, AuthenticationResponse(record));
}
