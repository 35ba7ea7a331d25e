#pragma once

#include "backend/contract/links/MessageLinks.h"
#include "foundation/scene/Singleton.h"
#include "services/messages/RemoteMessageBehaviour.h"

#include <vector>

/// Gathers the messages that reach the player, by whichever road, and shows the unread ones as popups: one at a time,
/// the newest first, and each once.
class RemoteMessageManager : public Utilities::Singleton<RemoteMessageManager>, public IRemoteMessageInbox {
public:
    static constexpr const char* MSG_REQUEST_FRIENDSHIP = "REQUEST_FRIENDSHIP";
    static constexpr const char* MSG_ACCEPTED_FRIENDSHIP = "ACCEPTED_FRIENDSHIP";
    static constexpr const char* TYPE_INFO = "INFO";
    static constexpr const char* RATE_US = "RATE_US";

    using Message = std::shared_ptr<RemoteMessageType>;

    void ParseMessages(const std::vector<BCGSData>& messages) override;
    void ParseMessagesNew(const std::vector<BCGSData>& messages) override;
    void ParseBCMessages(const std::vector<BCGSData>& messages) override;
    void RealtimeMessage(const BCGSData& messageData, const std::string& messageId) override;
    void ShowMessages() override { messageInbound_ = true; }

    int TotMessageNotRead() const;
    /// The next message to show, which the backend is told has been read; null when there is none. With
    /// `onlyShowableNow`, a message whose kind may not be shown at the moment is passed over.
    Message GetDataLastPopUpMessageNoRead(bool onlyShowableNow = false) const;
    /// Marks a message of the messaging inbox as read.
    static void MarkMessageAsRead(const std::string& messageId);
    /// Marks one of the backend's own messages as read.
    static void LoadMessage(const std::string& messageId);
    /// "en", "it" or "esp".
    static std::string GetLanguageCode();

protected:
    void Update() override;

private:
    /// Null unless a message of that kind and id may be listed now.
    const RemoteMessageBehaviour* Admit(const std::string& kind, const std::string& id,
                                        const char* duplicateHeading) const;
    void ParseBCMessage(const BCGSData& messageData, const std::string& messageId);
    void Append(RemoteMessageType record);
    void DownloadPicture(const Message& message) const;
    /// The newest unread message that is a popup, or null.
    Message NewestUnreadPopup(bool onlyShowableNow) const;

    RemoteMessagesTable messagesTable_;
    std::vector<Message> listDataMessage_; ///< In the order received.
    Message currentMessage_;
    engine::Weak<engine::Popup> currentPopup_;
    bool messageInbound_ = false;
};
