#pragma once

#include "engine/views/Widget.h"
#include "multiplayer/chat/FillChatList.h"

/// The panel in which the two players of an online match write to each other. Lines that arrive while it is closed
/// wait until it is opened.
class ChatMenu : public engine::Widget {
public:
    /// In characters.
    static constexpr int kLongestLine = 140;

    static inline engine::Weak<ChatMenu> instance;

    ChatMenu();

    /// Opens the panel and keeps the player from throwing meanwhile.
    void EnableChat();
    void DisableChat();
    bool IsOpen() const { return IsShown(); }
    /// Closes the panel and forgets every line.
    void ClearChat();
    void EnableDisableChat(bool enable);

    /// Sends the line that has been typed. It is shown when it comes back from the server.
    void PressBtSend();
    void AddRowDataList(DataChatRow line);
    int NumMessageInQueue() const { return static_cast<int>(fillChatList_.listDataChatRow.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    void ProcessFirstMessageQueue();

    FillChatList fillChatList_;
    engine::Field inputField_;
};
