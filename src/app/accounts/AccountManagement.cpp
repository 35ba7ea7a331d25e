/*
 * Turns account requests from the event bus into questions, and confirmed questions into backend
 * or login requests whose outcome appears in a popup. Confirmations listens on the bus from Start
 * to OnDisable and passes a confirmed question to the component's own method. The connect and
 * disconnect methods raise an authentication request with callbacks, and LoginChange is applied
 * only in the success callback, before the result is shown. Update adds one route of its own: the
 * notice of a lost Facebook login, which leads straight to ConnectFacebook.
 */
#include "app/accounts/AccountManagement.h"

#include "app/accounts/LoginChange.h"
#include "app/connection/GameReloader.h"
#include "app/login/LoginHandler.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/events/ProfileEvents.h"
#include "backend/contract/links/LoginLinks.h"
#include "engine/views/Flow.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupQueue.h"
#include "ui/topbar/TopBar.h"

namespace {

using Login = std::shared_ptr<AuthenticationData>;

/// Linking never makes a new account.
constexpr bool kForceCreate = false;

/// Without the loader's own time limit: the player may be in a provider's dialog, and every attempt is answered.
void ShowNetworkLoader() {
    // Without a top bar there is nothing to show, and the request goes on without a loader.
    if (const auto bar = TopBar::Instance()) {
        bar->ShowLoader(true);
        bar->DisableLoaderPopup();
    }
}

void HideNetworkLoader() {
    if (const auto bar = TopBar::Instance())
        bar->ShowLoader(false);
}

// The loader is hidden by the action given to the popup, not here. A path that showed the loader
// must therefore end in this function, or the loader stays up.
void ShowResult(std::string_view popupName) {
    PopupManager::Instance().Show(popupName, engine::Action(&HideNetworkLoader));
}

void ShowDeletionResult(ResponseType result) {
    if (result != ResponseType::Success) {
        PopupManager::Instance().Show("AccountDeletedError");
        return;
    }
    // Local data goes only after the backend has reported success; the early return above keeps it
    // otherwise. The game is reset from the popup's action, so the player can read the message
    // first.
    EventSystem::Raise(&IDataDeletion::DeleteData);
    PopupManager::Instance().Show("AccountDeletedSuccess", "\n" + Lang::_L("Message_Game_Restart"),
                                  PopupActions{[] { GameReloader::ResetGame(); }});
}

} // namespace

void AccountManagement::Start() {
    EventSystem::Subscribe(&confirmations_);
}

void AccountManagement::OnDisable() {
    EventSystem::Unsubscribe(&confirmations_);
}

/// After a refused Facebook login the app has reloaded on the device's own profile; the player learns that on the home
/// page, where the linked profile is one tap away. Signing in again is the connection that the settings offer.
void AccountManagement::Update() {
    // The flag stays set until the home page is reached and the popup queue is free, so the notice
    // is delayed rather than lost.
    if (!LoginHandler::facebookSignInLost || !engine::Flow::IsAt("HomePage") || !PopupQueue::IsFree())
        return;
    // Cleared before the popup is shown, so that the next Update does not show it again.
    LoginHandler::facebookSignInLost = false;
    PopupManager::Instance().Show("FacebookSignInLost", {nullptr, Guard([this] { ConnectFacebook(); })});
}

void AccountManagement::Confirmations::GetData(UserLogData& data) {
    data = GlobalsManager::Settings().LogData;
}

// The action is bound to the outer component, so confirming runs AccountManagement's method and
// not the override of the same name here, which would only ask again. The first popup action is
// null: that choice does nothing.
void AccountManagement::Confirmations::Ask(std::string_view popupName, void (AccountManagement::*action)()) {
    PopupManager::Instance().Show(popupName, {nullptr, actions_.Guard(std::bind_front(action, &actions_))});
}

void AccountManagement::DeleteAccount() {
    CLog::Log("Braincloud", "Deleting Account...");
    // With no backend the result is reported as ServiceUnavailable, which takes the same error
    // branch as a refusal, so the player still gets an answer.
    if (BackendService* backend = CurrentBackend())
        backend->DeleteAccount(Guard(&ShowDeletionResult));
    else
        ShowDeletionResult(ResponseType::ServiceUnavailable);
}

void AccountManagement::ConnectFacebook() {
    ShowNetworkLoader();
    const auto onSuccess = Guard([](const Login& login) {
        LoginChange::ToFacebook(login.get());
        ShowResult("FacebookConnectionSuccess");
    });
    const auto onFailure = Guard([](const auto&...) { ShowResult("FacebookConnectionError"); });
    const auto onRefused = Guard([] {
        // A missing sign-in service counts as an error; only a service that reports a cancelled
        // login gives the milder popup.
        const IFacebookSignIn* facebook = IFacebookSignIn::Current();
        ShowResult(facebook && facebook->WasCancelled() ? "FacebookConnectionCancelled" : "FacebookConnectionError");
    });
    EventSystem::Raise(&IAuthenticationCallbacks::OnFacebookAuthenticationRequest, onSuccess, onFailure, onRefused,
                       kForceCreate);
}

// Disconnecting is a login with the device's own identity. If that fails, FromFacebook is not
// called and the player sees the error popup.
void AccountManagement::DisconnectFacebook() {
    ShowNetworkLoader();
    const auto onSuccess = Guard([](const Login&) {
        LoginChange::FromFacebook();
        ShowResult("FacebookDisconnectSuccess");
    });
    const auto onFailure = Guard([](const Login&) { ShowResult("FacebookDisconnectError"); });
    EventSystem::Raise(&IAuthenticationCallbacks::OnDeviceAuthenticationRequest, onSuccess, onFailure, kForceCreate);
}

void AccountManagement::ConnectApple() {
    const auto onSuccess = Guard([](const Login&) {
        LoginChange::ToApple();
        ShowResult("AppleConnectionSuccess");
    });
    const auto onNoConnection = Guard([](const Login&) { ShowResult("AppleConnectionError"); });
    // The error text goes to the log only; the player sees the same popup as without a connection.
    const auto onRefused = Guard([](const std::string& error) {
        CLog::Log("Authentication", "Apple authentication error: " + error);
        ShowResult("AppleConnectionError");
    });
    EventSystem::Raise(&IAuthenticationCallbacks::OnAppleAuthenticationRequest, onSuccess, onNoConnection, onRefused,
                       kForceCreate);
}

void AccountManagement::DisconnectApple() {
    const auto onSuccess = Guard([](const Login&) {
        LoginChange::FromApple();
        ShowResult("AppleDisconnectSuccess");
    });
    const auto onFailure = Guard([](const Login&) { ShowResult("AppleDisconnectError"); });
    EventSystem::Raise(&IAuthenticationCallbacks::OnDeviceAuthenticationRequest, onSuccess, onFailure, kForceCreate);
}
