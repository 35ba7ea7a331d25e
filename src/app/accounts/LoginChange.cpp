/*
 * Carries a change of login through the app in a fixed order: the new identity is announced, the
 * account details in LogData are updated, and then the connection, the saved login and the
 * listeners follow. Apple and both ways back to the device share Settle, while Facebook has its
 * own sequence. The functions keep no state and work through the global settings and raised
 * events.
 */
#include "app/accounts/LoginChange.h"

#include "app/login/UserLocalData.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/contract/records/AuthenticationData.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/player/GlobalsManager.h"

namespace {

void Announce(const std::string& identity, bool isConnecting) {
    EventSystem::Raise(&IAnalyticsCallbacks::OnLoginChange, identity);
    EventSystem::Raise(&IConnectionStatusChangingCallback::OnConnectionStatusChanging, isConnecting);
}

void RestartConnection() {
    if (BraincloudManager* client = BraincloudManager::Current())
        client->RestartConnection();
}

void SaveLogin() {
    // The login state is loaded before the save is requested, so that the request follows the
    // refreshed state.
    UserLocalData::LoadLoginState();
    EventSystem::Raise(&ISaveAuthenticationRequest::SaveAuthentication);
}

void ReloadAccount() {
    EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
}

void SendNewLogData() {
    EventSystem::Raise(&IAccountStatusChangeCallback::OnAccountStatusChange, GlobalsManager::Settings().LogData);
}

void Settle() {
    RestartConnection();
    SaveLogin();
    ReloadAccount();
    SendNewLogData();
}

} // namespace

void LoginChange::ToFacebook(const AuthenticationData* login) {
    Announce("facebook", true);
    if (IFacebookSignIn* facebook = IFacebookSignIn::Current()) {
        // The account is reloaded only from this callback, once the picture is there. Without a
        // Facebook service, the picture, the reload and the new id are all skipped, but the rest
        // still runs.
        facebook->LoadOwnPicture([] {
            EventSystem::Raise(&IFacebookImageStatusCallback::OnImageDownloaded);
            ReloadAccount();
        });
        GlobalsManager::Settings().LogData.idFacebook = facebook->GetId();
    }
    // A login with a code other than 0 leaves the connection as it is.
    if (!login || login->code == 0)
        RestartConnection();
    SaveLogin();
    SendNewLogData();
    EventSystem::Raise(&IFacebookStatusChangeCallback::OnFacebookStatusChange, true);
}

void LoginChange::ToApple() {
    Announce("apple", true);
    Settle();
}

void LoginChange::FromFacebook() {
    Announce("device", false);
    // Cleared before Settle, which sends LogData to the listeners; later they would still receive
    // the old Facebook id.
    GlobalsManager::Settings().LogData.idFacebook.clear();
    GlobalsManager::Globals().SetFacebookImage({});
    Settle();
    EventSystem::Raise(&IFacebookStatusChangeCallback::OnFacebookStatusChange, false);
}

void LoginChange::FromApple() {
    Announce("device", false);
    Settle();
}
