/*
 * Turns the bus's login, nickname and mail requests into calls on the backend components and
 * routes the replies back. Logins answer through the callbacks that came with the request, after
 * the identity that succeeded is noted in the player's log data. Nickname and mail outcomes are
 * raised as bus events instead. The local player is changed only inside the success branches, so a
 * refused login or nickname leaves the settings as they were.
 */
#include "backend/braincloud/manager/ProfileResponders.h"

#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/components/BackendHandlers.h"
#include "backend/contract/links/LoginLinks.h"
#include "cardtable/tables/Constants.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/GlobalsManager.h"

namespace {

using Login = std::shared_ptr<AuthenticationData>;

void RecordFacebookLogin() {
    UserLogData& state = GlobalsManager::Settings().LogData;
    state.ConnectFacebook();
    // The id comes from the sign-in link; without one the login is still recorded, but no id is
    // stored here.
    if (const auto* facebook = IFacebookSignIn::Current())
        state.idFacebook = facebook->GetId();
}

void AdoptNickname(const std::string& nickname, bool forFree) {
    UserSettings& player = GlobalsManager::Settings();
    player.DisplayName = nickname;
    player.SetUserName(nickname);
    // A paid change is also deducted from the local balance, which cannot fall below zero: at a
    // price of 100, a balance of 250 becomes 150 and a balance of 30 becomes 0.
    if (!forFree)
        player.SetCurrency1(std::max(0, player.Currency1() - Constants::PRICE_CHANGE_USERNAME));
}

NicknameError BrokenRule(const std::string& rule) {
    if (rule == "TOO_SHORT")
        return NicknameError::ERROR_TOO_SHORT;
    if (rule == "TOO_LONG")
        return NicknameError::ERROR_TOO_LONG;
    if (rule == "HIDDEN_CHARACTER")
        return NicknameError::ERROR_HIDDEN_CHARACTER;
    if (rule == "STACKED_MARKS")
        return NicknameError::ERROR_STACKED_MARKS;
    // An unlisted or absent rule still means an invalid name, so it gets the general error.
    return NicknameError::ERROR_INVALID_NAME;
}

// Looks under "error" and then "USERNAME"; a missing level becomes an empty record, so the lookup
// never fails. The message INVALID_NAME with the rule TOO_LONG gives ERROR_TOO_LONG. Any message
// other than NO_COINS or INVALID_NAME gives None, so a refusal can reach listeners with None as
// its reason.
NicknameError ReasonForRefusal(const BCGSData& answer) {
    const BCGSData refusal = answer.GetObject("error").value_or(BCGSData()).GetObject("USERNAME").value_or(BCGSData());
    const std::string message = refusal.GetString("message");
    if (message == "NO_COINS")
        return NicknameError::ERROR_NO_COINS;
    return message == "INVALID_NAME" ? BrokenRule(refusal.GetString("rule")) : NicknameError::None;
}

} // namespace

void IdentityResponder::OnDeviceAuthenticationRequest(Callback onSuccess, Callback onFail, bool forceCreate) {
    // The callbacks are captured by value, because the reply may arrive after this call has
    // returned and its parameters are gone.
    const auto answer = [onSuccess, onFail](ResponseType result, const Login& login) {
        if (result != ResponseType::Success)
            return CallIfSet(onFail, login);
        EventSystem::Raise(&IConnectionStatusChangingCallback::OnConnectionStatusChanging, true);
        GlobalsManager::Settings().LogData.ConnectDevice();
        CallIfSet(onSuccess, login);
    };
    Use<BackendAuthenticator>().AuthenticateDevice(answer, forceCreate);
}

void IdentityResponder::OnFacebookAuthenticationRequest(Callback onSuccessfulConnection, Callback onFailedConnection,
                                                        DoneCallback onFailedAuthentication, bool forceCreate) {
    const auto answer = [=](ResponseType result, const Login& login) {
        // Fail has to be tested before the general check below, which would otherwise send it to
        // onFailedConnection.
        if (result == ResponseType::Fail)
            return CallIfSet(onFailedAuthentication);
        if (result != ResponseType::Success)
            return CallIfSet(onFailedConnection, login);
        RecordFacebookLogin();
        CallIfSet(onSuccessfulConnection, login);
    };
    Use<BackendAuthenticator>().AuthenticateFacebook(answer, forceCreate);
}

void IdentityResponder::OnAppleAuthenticationRequest(Callback onSuccessfulConnection, Callback onFailedConnection,
                                                     std::function<void(const std::string&)> onFailedAuthentication,
                                                     bool forceCreate) {
    const auto answer = [=](ResponseType result, const Login& login) {
        // The login may be null on failure, so a fixed text stands in for its error message.
        if (result == ResponseType::Fail)
            return CallIfSet(onFailedAuthentication, login ? login->errorMessage : "Authentication Error");
        if (result != ResponseType::Success)
            return CallIfSet(onFailedConnection, login);
        GlobalsManager::Settings().LogData.ConnectApple();
        CallIfSet(onSuccessfulConnection, login);
    };
    Use<BackendAuthenticator>().AuthenticateApple(answer, forceCreate);
}

void ProfileResponder::OnChangeNickname(const std::string& newNickname, bool forFree) {
    ChangeNickname(newNickname, forFree, false);
}

void ProfileResponder::OnGiveFirstNickname(const std::string& nickname) {
    // A first nickname takes the same path as a change, but is asked for as free and marked as the
    // first.
    ChangeNickname(nickname, true, true);
}

void ProfileResponder::ChangeNickname(const std::string& newNickname, bool forFree, bool firstName) const {
    const auto onChanged = [newNickname, forFree](const BCGSData& answer) {
        // The backend has the last word on the spelling and on whether the change was free.
        const std::string accepted = answer.GetString("displayName");
        // Without "displayName" the requested spelling is kept, and without "free" the caller's
        // flag. A change requested as free but answered with "free" false therefore does cost the
        // price.
        AdoptNickname(accepted.empty() ? newNickname : accepted, answer.GetBoolean("free").value_or(forFree));
        EventSystem::Raise(&IChangeNicknameResponse::OnNicknameChanged, true, NicknameError::None);
    };
    const auto onRefused = [](const BCGSData& answer) {
        EventSystem::Raise(&IChangeNicknameResponse::OnNicknameChanged, false, ReasonForRefusal(answer));
    };
    Use<BackendDataManipulator>().SetProfileUsername(newNickname, forFree, firstName, onChanged, onRefused);
}

void ProfileResponder::OnSendEmail(const std::string& mail, const std::string& message) {
    Use<BackendEmailHandler>().SendEmail(mail, message, [](ResponseType result) {
        EventSystem::Raise(&IEmailCheckRequest::OnEmailSent, result == ResponseType::Success);
    });
}
