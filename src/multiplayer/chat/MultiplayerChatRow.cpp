/*
 * Shows one lobby message and keeps a copy of it, from which the getters and getOpponentData
 * answer later. A tap on the picture only emits a signal with the picture and the row; whoever
 * listens opens the menu.
 */
#include "multiplayer/chat/MultiplayerChatRow.h"

#include "app/accounts/FacebookHandler.h"
#include "foundation/player/GlobalsManager.h"

void MultiplayerChatRow::Awake() {
    Find<engine::Button>("chatAvatar").OnClick(*this, [this] { OpenToolMenu(); });
}

void MultiplayerChatRow::Setup(const LobbyChatMessage& message) {
    message_ = message;
    Root().Set("mine", message.profileId == GlobalsManager::Settings().ProfileId);
    Root().Set("name", message.userName);
    Root().Set("message", message.text);
    // Clears the mark of an earlier message, so a caller has to set the status after Setup, not
    // before.
    SetStatus(Status::None);
    FacebookHandler::SetFacebookSprite(Find<engine::Image>("avatarImage"), message.facebookId, message.avatar);
    if (const auto frame = GlobalsManager::Globals().GetFrame(message.frame))
        Find<engine::Image>("frameImage").SetPicture(frame->image);
}

void MultiplayerChatRow::SetUsernameColor(const std::string& color) const {
    Root().Set("nameColor", color);
}

void MultiplayerChatRow::SetStatus(Status status) {
    status_ = status;
    // The view receives a number: None is 0, Favourite 1 and Blocked 2. Reordering the enum would
    // change what it gets.
    Root().Set("status", static_cast<int>(status));
}

OpponentData MultiplayerChatRow::getOpponentData() const {
    OpponentData sender;
    sender.id = message_.profileId;
    sender.username = message_.userName;
    sender.avatar = message_.avatar;
    sender.frame = message_.frame;
    sender.level = std::to_string(message_.level);
    sender.facebookId = message_.facebookId;
    return sender;
}

void MultiplayerChatRow::OpenToolMenu() {
    toolMenuRequested.Emit(Find("chatAvatar"), *this);
}
