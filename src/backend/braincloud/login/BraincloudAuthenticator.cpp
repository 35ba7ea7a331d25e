/*
 * Logs the player in by device, Facebook, Apple or account, and logs out again. Facebook and Apple
 * take two steps: the provider's sign-in yields a profile, which ConnectFacebook or ConnectApple
 * then sends to the backend. For these two an outage is reported as ServiceUnavailable, so that a
 * backend that is away does not look like a refused login. Answering makes the callbacks that
 * convert a reply into the caller's data.
 */
#include "backend/braincloud/login/BraincloudAuthenticator.h"

#include "backend/braincloud/BraincloudService.h"
#include "backend/braincloud/ScriptCalls.h"
#include "backend/braincloud/login/LoginRecords.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/OVUtils.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

namespace {

void Log(const std::string& message) {
    CLog::Log("Authentication", message);
}

// The outcome goes only to the log and nobody waits for it, so a failed detach does not hold up
// the logout. The provider's name is captured by value, as the reply may come after this function
// has returned.
void Detach(platform::IdentityType type, const std::string& provider, const std::string& id) {
    if (!platform::HasCloud())
        return;
    platform::Cloud().Identity().Detach(type, id, [provider](const platform::CloudReply& reply) {
        if (reply.Ok())
            Log(fmt::format("Success detach from {} | {}", provider, reply.text));
        else
            Log(fmt::format("Failed detach from {} | {}  {}  {}", provider, reply.status, reply.reasonCode,
                            reply.text));
    });
}

void LeaveProviders() {
    // For both providers the id is read and the detach requested before the local sign-in is
    // dropped. Dropping it happens even if the player is not logged in that way, and a provider
    // that is not present is passed over.
    if (auto* facebook = IFacebookSignIn::Current()) {
        if (facebook->isFBLoggedIn())
            Detach(platform::IdentityType::Facebook, "Facebook", facebook->GetCurrentAccessId());
        facebook->Logout();
    }
    if (auto* apple = IAppleSignIn::Current()) {
        if (CGlobals::LOGGEDAPL)
            Detach(platform::IdentityType::Apple, "Apple", apple->GetAppleUserId());
        apple->CleanAppleUserKey();
    }
}

bool IsOutage(const AuthenticationResponse& reply) {
    // A reply without a status is judged as status 0.
    return platform::CloudReply::IsOutage(reply.BaseData().GetInt("status").value_or(0));
}

void ClearLoginState() {
    // Left behind, the previous version's markers would bring the same login back at every reload.
    engine::Preferences::Delete("Is_LoggedFB");
    engine::Preferences::Delete("Is_LoggedAP");
    // CGlobals and the saved LogData each hold login flags, so both must be cleared together.
    CGlobals::LOGGED = CGlobals::LOGGEDFB = CGlobals::LOGGEDAPL = CGlobals::ENABLE_FB = false;
    UserLogData& state = GlobalsManager::Settings().LogData;
    state.isLoggedDevice = state.isLoggedFacebook = state.isLoggedApple = false;
    // Raised last, so that what gets saved is the logged-out state.
    EventSystem::Raise(&ISaveAuthenticationRequest::SaveAuthentication);
}

} // namespace

bool BraincloudAuthenticator::IsAuthenticated() const {
    return BCGSInstance::Instance().Authenticated();
}

void BraincloudAuthenticator::AuthenticateDevice(Callback onState, bool /*forceCreate*/) {
    // The id "n/a" names no particular device, so no login is tried with it, and the caller gets
    // the same answer as for an unavailable service.
    if (OVUtils::CheckDeviceIdBraincloud() == "n/a" || !Service().IsAvailable())
        return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);
    const BCGSData record = LoginRecords::Device();
    // Only a BraincloudService has a place for the record; for any other service the cast gives
    // null and the step is skipped. The request itself goes out either way.
    if (auto* service = dynamic_cast<BraincloudService*>(&Service()))
        service->authenticationData = record;
    BCGSInstance::Instance().DeviceAuthenticationRequest(record, Answering(onState, ResponseType::Success),
                                                         Answering(onState, ResponseType::Fail));
}

void BraincloudAuthenticator::AuthenticateFacebook(Callback onState, bool forceCreate) {
    IFacebookSignIn* facebook = IFacebookSignIn::Current();
    if (!facebook)
        return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);
    // The backend is asked only after Facebook has delivered a profile. A sign-in that fails there
    // ends as Fail without data.
    facebook->Login(Guard([this, onState, forceCreate](const SignInProfile& profile) {
                        ConnectFacebook(profile, onState, forceCreate);
                    }),
                    Guard([onState] { CallIfSet(onState, ResponseType::Fail, nullptr); }));
}

void BraincloudAuthenticator::ConnectFacebook(const SignInProfile& profile, const Callback& onState, bool forceCreate) {
    // Looked up again and not handed over, because the sign-in may be answered long after
    // AuthenticateFacebook returned, and the provider may have gone meanwhile.
    const IFacebookSignIn* facebook = IFacebookSignIn::Current();
    if (!facebook || !Service().IsAvailable())
        return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);

    // The profile's own "id" comes first; the current access id stands in when the profile has
    // none.
    const std::string userId = LoginRecords::Field(profile, "id", facebook->GetCurrentAccessId());
    if (profile.empty()) {
        CUser::USER_ID_FB = userId;
        Log("USER ID FACEBOOK: " + userId);
    }
    // An outage is sorted out first and carries no data. Any other refusal goes through Answering
    // as NetworkError, with the reply converted so that the caller can read its details.
    const auto onRefused =
        [onState, answer = Answering(onState, ResponseType::NetworkError)](const AuthenticationResponse& reply) {
            engine::Console::Warning(reply.JSONString());
            if (IsOutage(reply))
                return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);
            answer(reply);
        };
    BCGSInstance::Instance().FacebookConnectRequest(userId, facebook->GetCurrentAccessToken(),
                                                    LoginRecords::Facebook(userId, profile), forceCreate,
                                                    Answering(onState, ResponseType::Success), onRefused);
}

void BraincloudAuthenticator::AuthenticateApple(Callback onState, bool forceCreate) {
    IAppleSignIn* apple = IAppleSignIn::Current();
    if (!apple)
        return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);
    const auto onSignedIn = [this, onState, forceCreate](const SignInProfile& profile) {
        ConnectApple(profile, onState, forceCreate);
    };
    // The provider's error text travels in a record made just for it, whereas a failed Facebook
    // sign-in hands over null.
    const auto onError = [onState](const std::string& error) {
        auto failure = std::make_shared<AuthenticationData>();
        failure->errorMessage = error;
        CallIfSet(onState, ResponseType::Fail, failure);
    };
    apple->SignIn(Guard(onSignedIn), Guard(onError));
}

void BraincloudAuthenticator::ConnectApple(const SignInProfile& profile, const Callback& onState, bool forceCreate) {
    if (!Service().IsAvailable())
        return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);

    // If the reply names a legacy player, the migration of that player's data is started before
    // the caller is told, but its end is not awaited. The login is tested because a reply that
    // cannot be converted gives null.
    const auto onAccepted = [this, onState](ResponseType result, const std::shared_ptr<AuthenticationData>& login) {
        if (login && !login->legacyPlayerId.empty())
            Service().MigrateData(login->legacyPlayerId, {});
        Log("Autenticazione apple fatta");
        CallIfSet(onState, result, login);
    };
    const auto onRefused = [onState](const AuthenticationResponse& reply) {
        engine::Console::Warning(reply.JSONString());
        Log("Autenticazione apple fallita");
        // Returns before the key is cleaned, so an outage leaves Apple's user key for the next
        // try. Only a real refusal drops it.
        if (IsOutage(reply))
            return CallIfSet(onState, ResponseType::ServiceUnavailable, nullptr);
        if (auto* apple = IAppleSignIn::Current())
            apple->CleanAppleUserKey();
        CallIfSet(onState, ResponseType::NetworkError, nullptr);
    };
    // Answering converts the reply before onAccepted sees it, while onRefused reads the raw reply
    // for the outage test and so needs only Guard.
    BCGSInstance::Instance().AppleConnectRequest(
        LoginRecords::Field(profile, "id", "NA"), LoginRecords::Field(profile, "token"), LoginRecords::Apple(profile),
        forceCreate, Answering(onAccepted, ResponseType::Success), Guard(onRefused));
}

void BraincloudAuthenticator::AuthenticateAccount(const std::string& username, const std::string& password,
                                                  AUTH_TYPE type, Callback onState) {
    // Unlike the other logins, this one answers Fail when the service is unavailable.
    if (!Service().IsAvailable())
        return CallIfSet(onState, ResponseType::Fail, nullptr);
    const auto onSuccess = Answering(onState, ResponseType::Success);
    const auto onError = Answering(onState, ResponseType::NetworkError);
    // The name is sent in lower case, so "Player1" and "PLAYER1" mean the same account; the
    // password goes out exactly as given.
    AuthenticationRequest()
        .SetUserName(engine::Text::Lower(username))
        .SetPassword(password)
        .SetScriptData(LoginRecords::Account(type))
        .Send([onSuccess, onError](const AuthenticationResponse& reply) {
            (reply.HasErrors() ? onError : onSuccess)(reply);
        });
}

void BraincloudAuthenticator::Login(StatusCallback onLoginState) {
    // The current ILoginDecision takes over the callback together with the session; without one,
    // the caller is answered here.
    if (auto* decision = ILoginDecision::Current())
        decision->InitializeSession(Service(), std::move(onLoginState));
    else
        CallIfSet(onLoginState, ResponseType::ServiceUnavailable);
}

void BraincloudAuthenticator::Logout(StatusCallback onLogoutState) {
    Log("Logout...");
    // Must come before ClearLoginState, because LeaveProviders reads LOGGEDAPL to know whether
    // Apple has to be detached, and before the reset, while the service is still as the login left
    // it. Shielded keeps trouble with a provider from stopping the rest of the logout.
    engine::Shielded(LeaveProviders);
    CUser::accountData.reset();
    Service().Reset();
    ClearLoginState();
    CallIfSet(onLogoutState, ResponseType::Success);
}

// The result is fixed when the callback is made and is not read from the reply, so the caller must
// hook it to the matching outcome. The data may be null when the reply cannot be converted, even
// with Success.
BCGSInstance::AuthCallback BraincloudAuthenticator::Answering(Callback onState, ResponseType result) const {
    return Guard([this, onState, result](const AuthenticationResponse& reply) {
        CallIfSet(onState, result, ConvertReply<AuthenticationData>(Service(), reply));
    });
}
