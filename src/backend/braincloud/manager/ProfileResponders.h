/*
 * Declares the two responders for the player's identity and profile, which reach the backend
 * components through their shared base. Identity requests bring their own callbacks for the
 * answer, while profile requests carry none and are answered by events.
 */
#pragma once

#include "backend/braincloud/manager/BackendResponder.h"
#include "backend/contract/events/ProfileEvents.h"

/// Logs in with an identity on request, and records the one that succeeded.
class IdentityResponder : public BackendResponder, public IAuthenticationCallbacks {
public:
    using BackendResponder::BackendResponder;

    void OnDeviceAuthenticationRequest(Callback onSuccess, Callback onFail, bool forceCreate) override;
    // One of the three callbacks answers each reply: success and a failed connection receive the
    // login data, a failed authentication receives nothing.
    void OnFacebookAuthenticationRequest(Callback onSuccessfulConnection, Callback onFailedConnection,
                                         DoneCallback onFailedAuthentication, bool forceCreate) override;
    // Unlike the Facebook request, a failed authentication here hands over an error text.
    void OnAppleAuthenticationRequest(Callback onSuccessfulConnection, Callback onFailedConnection,
                                      std::function<void(const std::string&)> onFailedAuthentication,
                                      bool forceCreate) override;
};

/// Changes the nickname and mails support.
class ProfileResponder : public BackendResponder, public IChangeNicknameRequest, public IEmailSendRequest {
public:
    using BackendResponder::BackendResponder;

    void OnChangeNickname(const std::string& newNickname, bool forFree) override;
    void OnGiveFirstNickname(const std::string& nickname) override;
    void OnSendEmail(const std::string& mail, const std::string& message) override;

private:
    // Shared by both nickname requests. `forFree` is only the caller's view, which the backend's
    // answer can override.
    void ChangeNickname(const std::string& newNickname, bool forFree, bool firstName) const;
};
