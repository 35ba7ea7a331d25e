/*
 * Shows which identity is linked to the account and turns the buttons into account events. The
 * login state is not kept here: it is asked for through an event on entry and on logout, and is
 * passed in when it changes. Both entry and change end in OnAccountStatusChange, which sets the
 * buttons and the status text.
 */
#include "screens/settings/SettingsAccount.h"

#include "app/consent/ConsentManager.h"
#include "engine/system/Device.h"
#include "foundation/player/UserLogData.h"

namespace {

// Uses an event as a question: listeners write their answer into data. If none does, the
// default-constructed state is returned.
UserLogData LoginState() {
    UserLogData data;
    EventSystem::Raise(&IAccountStatusCallbacks::GetData, data);
    return data;
}

} // namespace

void AccountButtonsGroup::Awake() {
    using engine::Button;
    Find<Button>("facebook").OnClick(*this, [] { EventSystem::Raise(&IAccountStatusCallbacks::ConnectFacebook); });
    Find<Button>("apple").OnClick(*this, [] { EventSystem::Raise(&IAccountStatusCallbacks::ConnectApple); });
    Find<Button>("logout").OnClick(*this, Logout);
}

void AccountButtonsGroup::Init() {
    OnAccountStatusChange(LoginState());
}

void AccountButtonsGroup::OnAccountStatusChange(const UserLogData& data) {
    const bool isLinked = data.isLoggedFacebook || data.isLoggedApple;
    Find("facebook").SetVisible(!isLinked);
    // Signing in with Apple is not offered on Android. The logout button has no such test, so an
    // Apple account linked elsewhere can still be logged out there.
    Find("apple").SetVisible(!isLinked && engine::Device::GetPlatform() != engine::Device::Platform::Android);
    Find("logout").SetVisible(isLinked);
    // Facebook takes precedence when both are linked, in the same order as Logout. With neither,
    // this key is unused and the guest text shows.
    const char* linkedTo = data.isLoggedFacebook ? "Account_Facebook" : "Account_Apple";
    Find<engine::Label>("status").SetKey(isLinked ? linkedTo : "Account_Guest");
}

void AccountButtonsGroup::Logout() {
    // The state is read at the moment of the click, and one click disconnects at most one
    // identity.
    if (const UserLogData data = LoginState(); data.isLoggedFacebook)
        EventSystem::Raise(&IAccountStatusCallbacks::DisconnectFacebook);
    else if (data.isLoggedApple)
        EventSystem::Raise(&IAccountStatusCallbacks::DisconnectApple);
}

SettingsAccount::SettingsAccount()
    : ViewBase("screens/settings/SettingsAccount.qml", {.ShowBack = true, .ShowBackground = true}) {}

void SettingsAccount::AwakeScreen() {
    containerAccountButtons_ = Add<AccountButtonsGroup>(Find("accountButtons"));
    OnClick("consent", ConsentManager::ShowNotice);
    OnClick("delete", [] { EventSystem::Raise(&IAccountStatusCallbacks::DeleteAccount); });
}

void SettingsAccount::EnterScreen() {
    ViewBase::EnterScreen();
    // The buttons may be out of date since the last visit, so they are set again on each entry.
    containerAccountButtons_->Init();
}
