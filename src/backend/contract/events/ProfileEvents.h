#pragma once

#include "backend/contract/ResponseType.h"
#include "backend/contract/records/AuthenticationData.h"
#include "foundation/events/IGlobalEvent.h"

/// Logs in with an identity, and on success marks it in the login state. Exactly one callback of a request is
/// called; the record given to a failure callback may be null.
struct IAuthenticationCallbacks : virtual IGlobalEvent {
    using Callback = RecordCallback<AuthenticationData>;

    virtual void OnDeviceAuthenticationRequest(Callback onSuccess, Callback onFail, bool forceCreate) = 0;
    /// `onFailedAuthentication` is for the provider's sign-in, `onFailedConnection` for the backend.
    virtual void OnFacebookAuthenticationRequest(Callback onSuccessfulConnection, Callback onFailedConnection,
                                                 DoneCallback onFailedAuthentication, bool forceCreate) = 0;
    virtual void OnAppleAuthenticationRequest(Callback onSuccessfulConnection, Callback onFailedConnection,
                                              std::function<void(const std::string&)> onFailedAuthentication,
                                              bool forceCreate) = 0;
};

struct IChangeNicknameRequest : virtual IGlobalEvent {
    virtual void OnChangeNickname(const std::string& newNickname, bool forFree) = 0;
    /// Names a new account at its first start, which uses none of the player's free changes.
    virtual void OnGiveFirstNickname(const std::string& nickname) = 0;
};

/// Why a nickname was refused. A name that breaks the rules says which rule, when the backend tells.
enum class NicknameError {
    None = 0,
    ERROR_NO_COINS = 1,
    ERROR_INVALID_NAME = 2,
    ERROR_TOO_SHORT = 3,
    ERROR_TOO_LONG = 4,
    ERROR_HIDDEN_CHARACTER = 5,
    ERROR_STACKED_MARKS = 6,
};

struct IChangeNicknameResponse : virtual IGlobalEvent {
    /// On success the player's name and coins have already been updated.
    virtual void OnNicknameChanged(bool success, NicknameError error) = 0;
};

/// Sends a message to support. `mail` is the address to answer to, and may be empty.
struct IEmailSendRequest : virtual IGlobalEvent {
    virtual void OnSendEmail(const std::string& mail, const std::string& message) = 0;
};

struct IEmailCheckRequest : virtual IGlobalEvent {
    virtual void OnEmailSent(bool isEmailSent) = 0;
};
