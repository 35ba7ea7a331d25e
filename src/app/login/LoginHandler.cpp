/*
 * Takes one login from the stored flags to a single answer. `InitializeSession` keeps the
 * callback, loads the flags and lets `Initialize` choose Facebook, Apple or the device. Each
 * request goes out with a callback from `Await`, which also starts the timeout, and its reply
 * reaches one of the three `On...Answer` methods. These update the flags in `CGlobals` and finish
 * with `Answer`, with an offline start, or with a logout that leads to a reload or, after a
 * cancelled Apple login, to the device login.
 */
#include "app/login/LoginHandler.h"

#include "app/connection/ConnectionStatusChecker.h"
#include "app/connection/GameReloader.h"
#include "app/login/UserLocalData.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "backend/contract/records/AuthenticationData.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"
#include "platform/cloud/CloudReply.h"

#include <fmt/chrono.h>

namespace {

// Names the pending timeout. Whether it is still pending tells the callback from `Await` if a
// reply has come in time.
constexpr const char* kTimeout = "LoginTimeout";
constexpr const char* kConsentKey = "migrationConsent";

void Log(const std::string& message) {
    CLog::Log("Authentication", message);
}

const char* Text(bool flag) {
    return flag ? "True" : "False";
}

// Picks the reason for the log from the raw reply. The checks run in order, so a reply with both
// "timeout" and "LOCKED" counts as a network timeout, and one with none of the three words as a
// network error.
std::string FacebookRefusal(const std::shared_ptr<AuthenticationData>& login) {
    const std::string reply = login ? login->data.JSON() : "";
    if (engine::Text::Contains(reply, "timeout"))
        return "network timeout";
    if (engine::Text::Contains(reply, "UNRECOGNISED"))
        return "error with user credentials";
    return engine::Text::Contains(reply, "LOCKED") ? "locked error" : "network error";
}

} // namespace

// The handler is a member because replies arrive after this call has returned. The next login
// replaces it.
void LoginStarter::InitializeSession(BackendService& backend, StatusCallback onLoginState) {
    handler_ = std::make_unique<LoginHandler>(backend);
    handler_->InitializeSession(std::move(onLoginState));
}

LoginHandler::LoginHandler(BackendService& backend) : backend_(backend) {}

void LoginHandler::InitializeSession(StatusCallback onLoginState) {
    onLoginState_ = std::move(onLoginState);
    if (!backend_->IsAvailable())
        return DoLoginOffline();
    Log("User is online, starting login...");
    // Must come before `Initialize`, which chooses the provider by the flags that this fills in.
    UserLocalData::LoadLoginState();
    Log(fmt::format("Device Logged: {},Facebook Logged: {},Apple Logged: {}", Text(CGlobals::LOGGED),
                    Text(CGlobals::LOGGEDFB), Text(CGlobals::LOGGEDAPL)));
    Initialize();
}

void LoginHandler::Initialize() {
    Log("Initialize...");
    // A device without a profile has no stored identity to try, so it gets the guest defaults and
    // goes straight to the device login.
    if (!UserLocalData::HasProfile()) {
        Log("Creating new account...");
        CGlobals::FIRST_TIME_LOGIN = true;
        UserLocalData::CreateGuestProfile();
        return DeviceAuthentication();
    }
    if (!engine::Device::IsReachable())
        return DoLoginOffline();

    Log(fmt::format("Performing Facebook, Apple or Device authentication to retrieve user data... {}, {}",
                    Text(CGlobals::LOGGEDFB), Text(CGlobals::LOGGEDAPL)));
    // Facebook goes first, so if both flags are set Apple is not tried.
    if (CGlobals::LOGGEDFB) {
        Log("Facebook Authentication...");
        Authenticator().AuthenticateFacebook(Await(&LoginHandler::OnFacebookAnswer, kProviderTimeout), false);
    } else if (CGlobals::LOGGEDAPL) {
        Authenticator().AuthenticateApple(Await(&LoginHandler::OnAppleAnswer, kProviderTimeout), true);
    } else {
        DeviceAuthentication();
    }
}

void LoginHandler::DoLoginOffline() {
    Log("Unable to connect, performing offline login...");
    Answer(ResponseType::ServiceUnavailable);
}

// Reached at the first start, at a start without a provider, and after a cancelled Apple login.
// The last comes well after the check in `InitializeSession`, so the backend is checked again
// here.
void LoginHandler::DeviceAuthentication() {
    if (!backend_->IsAvailable()) {
        Log("Backend not available, unable to attempt Authentication!");
        return DoLoginOffline();
    }
    // An existing session is answered at once, with no request and no timeout.
    if (Authenticator().IsAuthenticated())
        return Answer(ResponseType::Success);
    Authenticator().AuthenticateDevice(Await(&LoginHandler::OnDeviceAnswer, kDeviceTimeout), true);
}

void LoginHandler::OnDeviceAnswer(ResponseType result, const Record& login) {
    // Set anew by every device reply, so a success or a reply without a record clears an earlier
    // refusal.
    ConnectionStatusChecker::accountsRefused = login && login->code == platform::reason::kTooManyAccounts;
    if (result == ResponseType::Success) {
        CGlobals::LOGGED = true;
        GlobalsManager::Settings().LogData.ConnectDevice();
        EventSystem::Raise(&ISaveAuthenticationRequest::SaveAuthentication);
        Log("Device Authentication Success!");
        return Answer(ResponseType::Success);
    }

    Log("Device Authentication Failed!");
    // A reply without a record counts as code 0. Whatever the code, a failed device login ends as
    // an offline start.
    if (const int code = login ? login->code : 0; code == platform::reason::kNoNetwork) {
        Log("Authentication failed, no network connection!");
        UserLocalData::SaveLoginState();
    } else {
        Log(fmt::format("Authentication failed, error code: {}", code));
    }
    DoLoginOffline();
}

void LoginHandler::OnFacebookAnswer(ResponseType result, const Record& login) {
    // An unavailable service says nothing about the identity, so the login goes offline and the
    // flags stay as they are for the next start. Any other failure logs the player out.
    if (result == ResponseType::ServiceUnavailable)
        return DoLoginOffline();
    if (result != ResponseType::Success) {
        Log(result == ResponseType::Fail ? "Facebook failed to authenticate"
                                         : "Facebook Authentication Failed, " + FacebookRefusal(login) + "!");
        // Set before the logout, whose callback reloads the game. Being static, it outlives this
        // handler.
        facebookSignInLost = true;
        return Logout(GameReloader::ResetGame);
    }

    CGlobals::LOGGED = CGlobals::LOGGEDFB = CGlobals::ENABLE_FB = true;
    // Copies the flags set just above into the record, from which the next `LoadLoginState`
    // restores them.
    UserLocalData::SaveLoginState();
    if (login && !login->legacyPlayerId.empty()) {
        // The migration's result is only logged. The login is answered below without waiting for
        // it.
        backend_->MigrateData(login->legacyPlayerId, [](const auto& migration) {
            if (migration)
                Log("Migration successful");
        });
    }
    Log("Authentication complete, connected to Facebook!");
    Answer(ResponseType::Success);
}

void LoginHandler::OnAppleAnswer(ResponseType result, const Record& login) {
    if (result == ResponseType::ServiceUnavailable)
        return DoLoginOffline();
    if (result == ResponseType::Success) {
        CGlobals::LOGGEDAPL = true;
        UserLocalData::SaveLoginState();
        Log("Apple Authenticated, connection successful!");
        return Answer(ResponseType::Success);
    }

    Log("Apple Authentication Failed!");
    // The player closed the dialog, so instead of a reload the same login goes on as a device
    // login once the logout has returned. `Await` has already cancelled the provider's timeout,
    // and the device login starts its own of 20 seconds.
    if (result == ResponseType::Fail && login && login->errorMessage == "Canceled")
        return Logout(Guard([this] { DeviceAuthentication(); }));
    // A network error also resets the user, and this has to happen before the logout and the
    // reload that every remaining failure shares.
    if (result == ResponseType::NetworkError) {
        Log("Apple Authenticated, unable to connect!");
        CUser::ResetUserOnLogout();
    }
    Logout(GameReloader::ResetGame);
}

// `then` runs whatever result the logout reports, so a failed logout does not leave the login
// hanging.
void LoginHandler::Logout(engine::Action then) {
    Authenticator().Logout([then = std::move(then)](ResponseType) { then(); });
}

// Does nothing without the manipulator, so no consent is stored that nobody would send.
void LoginHandler::SetUserMigrationConsent() {
    auto* data = backend_->Find<BackendDataManipulator>();
    if (!data)
        return;
    const auto now = fmt::gmtime(std::chrono::system_clock::to_time_t(engine::Time::UtcNow()));
    // UTC down to the second, with no zone suffix.
    const std::string time = fmt::format("{:%Y-%m-%dT%H:%M:%S}", now);
    // The manipulator sends what the preference holds.
    engine::Preferences::SetString(kConsentKey, time);
    data->SetUserMigrationConsent([time] { CLog::Log("Impostazione migrazione data: " + time); },
                                  [] {
                                      // A consent that could not be saved must not stay in the
                                      // preference as if it had been given.
                                      engine::Preferences::Delete(kConsentKey);
                                      CLog::Log("Impossibile salvare la data di accettazione migrazione dati");
                                  });
}

// Starts the timeout and returns the callback that races it. If the timeout fires first, it
// answers offline and a later reply finds nothing pending and is dropped. If the reply is first,
// it cancels the timeout and goes to `outcome`. The name is shared, so a handler can wait for one
// request at a time.
BackendAuthenticator::Callback LoginHandler::Await(Outcome outcome, float timeout) {
    InvokeUnscaled(kTimeout, timeout, [this] { DoLoginOffline(); });
    return Guard([this, outcome](ResponseType result, const Record& login) {
        if (!IsInvoking(kTimeout))
            return;
        // Before `outcome` runs, since that may call `Await` again under the same name, and
        // cancelling afterwards would stop the new timeout.
        CancelInvoke(kTimeout);
        (this->*outcome)(result, login);
    });
}

void LoginHandler::Answer(ResponseType result) {
    // The callback is taken out of the member before it is called, so a second answer finds none
    // and does nothing.
    CallIfSet(std::exchange(onLoginState_, {}), result);
}

BackendAuthenticator& LoginHandler::Authenticator() const {
    return *engine::Weak<BackendAuthenticator>(backend_->Find<BackendAuthenticator>());
}
