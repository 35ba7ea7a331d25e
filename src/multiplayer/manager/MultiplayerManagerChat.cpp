/*
 * Handles two chats: the one at the table, whose lines go to ChatMenu, and the lobby's shared
 * channel. ChatConnection enters the channel and hands the reply with its history to
 * ParseChatMessage, which also understands a single live message. Both end in
 * ShowLobbyChatMessage, where chatMessagesShown_ keeps a message from appearing twice when a new
 * connection brings the history again.
 */
#include "engine/core/Text.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/chat/ChatMenu.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "platform/cloud/CloudClient.h"

#include <algorithm>

using namespace protocol;
using platform::Cloud;

namespace {

constexpr std::size_t kLongestName = 40;
/// A history never reaches further back than this many of the messages already shown.
constexpr std::size_t kMessagesRemembered = 2 * MultiplayerManager::CHAT_MAX_RETURN;

std::string ChatChannelId() {
    return std::string(platform::CloudClient::kAppId) + ":gl:multiplayer";
}

// The name and id come from the message's "from" part, the looks from what the sender's device put
// under rich.userData. A message without a level counts as level 1.
LobbyChatMessage ReadChatMessage(const BCGSData& message) {
    const BCGSData content = ObjectOf(message, "content");
    const BCGSData looks = ObjectOf(ObjectOf(content, "rich"), "userData");
    const BCGSData stamp = ObjectOf(message, "from");
    return {.messageId = TextOf(message, "msgId"),
            .text = TextOf(content, "text"),
            .userName = TextOf(stamp, "name"),
            .profileId = TextOf(stamp, "id"),
            .frame = TextOf(looks, "frame"),
            .avatar = TextOf(looks, "avatar"),
            .facebookId = TextOf(looks, "facebookId"),
            .level = NumberOf(looks, "level").value_or(1)};
}

} // namespace

void MultiplayerManager::AddChatMessage(ChatOwner owner, const std::string& name, const std::string& message) {
    const auto menu = ChatMenu::instance;
    if (!menu || message.empty() || !GlobalsManager::Settings().SettingsData.chatEnabled)
        return;
    menu->AddRowDataList(
        {owner, engine::Text::Left(message, ChatMenu::kLongestLine), engine::Text::Left(name, kLongestName)});
    // The alert shows only while the menu is closed. Its number is read after the new line was
    // added, so it includes that line.
    if (OnlineMatchView* view = OnlineMatchView::Current(); view && !menu->IsOpen())
        view->EnableAlertChat(std::to_string(menu->NumMessageInQueue()));
}

void MultiplayerManager::ChatConnection(bool enter) {
    constexpr const char* kFailed = "[ChannelConnect Failed] ";
    if (!enter) {
        Cloud().Chat().ChannelDisconnect(ChatChannelId(), Logging("Leave chat - ", kFailed));
        return;
    }
    Cloud().Chat().ChannelConnect(ChatChannelId(), CHAT_MAX_RETURN, Guard([this](const platform::CloudReply& reply) {
                                      Logging("Enter chat - ", kFailed)(reply);
                                      ParseChatMessage(reply.text);
                                  }));
}

// The keys under userData have to stay in step with ReadChatMessage, which reads the frame,
// avatar, facebookId and level from them on the other devices.
void MultiplayerManager::SendChatMessage(const std::string& text) {
    const MemberProfile me = MyProfile();
    const BCGSDictionary sender{{"name", me.displayName}, {"profileId", me.profileId},   {"frame", me.frame},
                                {"avatar", me.avatar},    {"facebookId", me.facebookId}, {"level", me.userLevel}};
    Cloud().Chat().PostChatMessage(ChatChannelId(),
                                   Json({{"rich", BCGSDictionary{{"userData", sender}}}, {"text", text}}),
                                   Logging("Chat: ", "[PostChatMessage Failed] "));
}

// Two shapes arrive here: the answer to entering, with a list at data.messages, and a live event,
// which has a "service" key and the message itself as data. Anything else shows nothing.
void MultiplayerManager::ParseChatMessage(const std::string& json) {
    const BCGSData record(json);
    const BCGSData data = ObjectOf(record, "data");
    if (const auto history = data.GetBCGSDataList("messages")) {
        for (const BCGSData& message : *history)
            ShowLobbyChatMessage(message);
    } else if (record.ContainsKey("service")) {
        ShowLobbyChatMessage(data);
    }
}

void MultiplayerManager::ShowLobbyChatMessage(const BCGSData& record) {
    const LobbyChatMessage message = ReadChatMessage(record);
    LobbyView* view = LobbyView::Current();
    auto& shown = chatMessagesShown_;
    // Without a view the message is not remembered either, so a later history can still show it.
    if (!view || message.profileId.empty() || std::find(shown.begin(), shown.end(), message.messageId) != shown.end())
        return;

    shown.push_back(message.messageId);
    // The oldest id goes first. If CHAT_MAX_RETURN were 25, 50 ids would be kept, and the 51st
    // would push out the first.
    if (shown.size() > kMessagesRemembered)
        shown.pop_front();
    view->WriteChatMessage(message);
}
