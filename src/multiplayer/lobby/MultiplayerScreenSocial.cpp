/*
 * Lets the player act on the sender of a chat row: befriend, block, report or challenge them.
 * ShowToolMenu copies the row's user and relation into chatSelectedUser_ and chatSelectedStatus_,
 * and the menu's buttons work from that copy, so it has to run before them. A button either adds
 * or removes, depending on the copied relation. The answer arrives later through
 * SelectedUserBecomes, which refreshes the chat only if something changed.
 */
#include "backend/contract/events/ProfileEvents.h"
#include "backend/contract/events/SocialEvents.h"
#include "engine/io/Resources.h"
#include "foundation/events/EventSystem.h"
#include "multiplayer/lobby/LobbyLinks.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"

#include <fmt/core.h>

using namespace protocol;

namespace {

constexpr std::size_t kReportedRows = 30;

} // namespace

// The friend check comes first, so a user who is on both lists counts as Favourite. The player's
// own id is None whatever the lists hold.
MultiplayerScreen::Relation MultiplayerScreen::CheckUserRelation(const std::string& otherId, const std::string& ownId) {
    if (otherId == ownId)
        return Relation::None;
    if (MultiplayerManager::IsFriend(otherId))
        return Relation::Favourite;
    return MultiplayerManager::IsBlocked(otherId) ? Relation::Blocked : Relation::None;
}

void MultiplayerScreen::BindToolMenu() {
    // Wraps each action so that the menu closes before it runs. Hiding changes only the
    // visibility, so the action still finds the selected user. The action is moved into the click
    // handler because the parameter ends with this call.
    const auto bind = [this](std::string_view entry, engine::Action action) {
        OnClick(entry, [this, action = std::move(action)] {
            HideToolMenu();
            action();
        });
    };
    OnClick("dismissMenu", [this] { HideToolMenu(); });
    bind("challengeUser", [this] { ButtonChallangeUser(); });
    bind("addUser", [this] { ButtonAddUser(); });
    bind("blockUser", [this] { ButtonBlockUser(); });
    bind("reportUser", [this] { ButtonReportUser(); });
}

void MultiplayerScreen::ShowToolMenu(const engine::Item& avatar, const MultiplayerChatRow& row) {
    chatSelectedUser_ = row.getOpponentData();
    chatSelectedStatus_ = row.GetStatus();
    // Each label names what a tap will do, not the present state. These tests must match those in
    // ButtonAddUser and ButtonBlockUser, or a label would promise the opposite of its action.
    Find<engine::Label>("addUser").SetKey(chatSelectedStatus_ == Relation::Favourite ? "group_chat_remove"
                                                                                     : "group_chat_add");
    Find<engine::Label>("blockUser")
        .SetKey(chatSelectedStatus_ == Relation::Blocked ? "group_chat_unblock" : "group_chat_block");

    const engine::Item menu = Find("toolMenu");
    menu.Set("name", row.GetUsername());
    menu.Set("anchorY", avatar.CanvasRect().y);
    menu.SetVisible(true);
}

void MultiplayerScreen::HideToolMenu() const {
    Find("toolMenu").SetVisible(false);
}

// Copies the id when the request is made. If the player opens the menu on another row before the
// answer comes, the refresh still goes to the user who was asked about.
std::function<void(bool)> MultiplayerScreen::SelectedUserBecomes(Relation status) {
    return Guard([this, profileId = chatSelectedUser_.id, status](bool changed) {
        if (changed)
            RefreshChat(profileId, status, true);
    });
}

// Only a Favourite is removed; a user with relation None or Blocked is added.
void MultiplayerScreen::ButtonAddUser() {
    if (chatSelectedStatus_ == Relation::Favourite)
        EventSystem::Raise(&ISetOpponentStatus::RemoveFavouriteOpponent, chatSelectedUser_,
                           SelectedUserBecomes(Relation::None));
    else
        Contacts::AddFavourite(chatSelectedUser_, SelectedUserBecomes(Relation::Favourite));
}

void MultiplayerScreen::ButtonBlockUser() {
    if (chatSelectedStatus_ == Relation::Blocked)
        EventSystem::Raise(&ISetOpponentStatus::RemoveBlockedOpponent, chatSelectedUser_,
                           SelectedUserBecomes(Relation::None));
    else
        Contacts::Block(chatSelectedUser_, SelectedUserBecomes(Relation::Blocked));
}

void MultiplayerScreen::ButtonReportUser() const {
    constexpr const char* kRule = "***************\n";
    std::string report = fmt::format("User {} reported user {} ({})\nLast chat rows:\n{}", MyId(), chatSelectedUser_.id,
                                     chatSelectedUser_.username, kRule);
    // Starts at the last kReportedRows rows: with 45 rows at 45 - 30 = 15, with 12 rows at 12 - 12
    // = 0. Without the min, the unsigned subtraction would wrap round for a short chat and the
    // loop would add no rows.
    for (std::size_t i = chatRows_.size() - std::min(chatRows_.size(), kReportedRows); i < chatRows_.size(); ++i)
        report += fmt::format("[{}]\n{}\n\n", chatRows_[i]->GetUsername(), chatRows_[i]->GetText());
    EventSystem::Raise(&IEmailSendRequest::OnSendEmail, engine::Resources::Setting("supportMail"), report + kRule);
}

void MultiplayerScreen::ShowFriendshipSendedPopup(const std::string& name) {
    Contacts::Announce("friend_request_tt", "friend_request_message", name);
}

void MultiplayerScreen::ShowBlockedFoePopup(const std::string& name) {
    Contacts::Announce("block_user", "blocked_foe", name);
}

// The callback holds its own copy of the opponent, since it may run after the caller's reference
// has ended.
void MultiplayerScreen::BlockUser(const OpponentData& opponent) {
    Contacts::ConfirmBlock(*this, opponent, opponent.username, [this, opponent] {
        Log("User " + opponent.username + " blocked.");
        RefreshChat(opponent.id, Relation::Blocked, true);
    });
}

void MultiplayerScreen::AddFriendshipUser(const OpponentData& opponent) {
    // Captures no screen, so the answer can be handled without one. The other player is told only
    // once the friend has really been added.
    Contacts::AddFavourite(opponent, [opponent](bool added) {
        if (!added)
            return;
        MultiplayerManager::SendAcceptedFriendship(MyId(), opponent.id);
        Log("User " + opponent.username + " added.");
    });
}

void MultiplayerScreen::RefreshFriends() {
    if (FriendsView* friends = FriendsView::Current())
        friends->RefreshFriends();
}
