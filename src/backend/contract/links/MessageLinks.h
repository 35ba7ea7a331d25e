#pragma once

#include "backend/requests/json/BCGSData.h"
#include "cardtable/match/CurrentInstance.h"

#include <functional>

/// Takes the messages that the backend has for the player.
class IRemoteMessageInbox : public CurrentInstance<IRemoteMessageInbox> {
public:
    virtual ~IRemoteMessageInbox() = default;

    /// Those that came with the account details.
    virtual void ParseMessages(const std::vector<BCGSData>& messages) = 0;
    /// The "items" of "GET_MESSAGES".
    virtual void ParseMessagesNew(const std::vector<BCGSData>& messages) = 0;
    /// The "messages" of "GET_BC_MESSAGES".
    virtual void ParseBCMessages(const std::vector<BCGSData>& messages) = 0;
    /// One that has just arrived: its "content" and "from".
    virtual void RealtimeMessage(const BCGSData& messageData, const std::string& messageId) = 0;
    virtual void ShowMessages() = 0;
};

/// The push-messaging service. It is used only while `Constants::FIREBASE_READY` is set.
class IPushMessaging : public CurrentInstance<IPushMessaging> {
public:
    virtual ~IPushMessaging() = default;

    using TextHandler = std::function<void(const std::string&)>;

    virtual void RequestToken(TextHandler onToken) = 0;
    /// Replaces the handler of incoming messages.
    virtual void SetMessageHandler(TextHandler onMessage) = 0;
};
