/*
 * Runs the friends list, its presence updates, the menu on each friend and the search for other
 * players. Entering hooks the screen up to backend events and reloads the list; presence events
 * then change single rows, while removing or blocking a friend reloads everything. Search results
 * live in rows of their own, whose buttons depend on whether the player found is blocked, a friend
 * or neither. The menu acts on selectedUser_, which is set when it opens.
 */
#include "screens/social/FriendsScreen.h"

#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/events/SocialEvents.h"
#include "engine/core/Text.h"
#include "engine/views/Popup.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/CGlobals.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"
#include "screens/social/OpponentItem.h"

#include <fmt/core.h>

#include <algorithm>

using namespace protocol;

namespace {

// A search with fewer characters than this, after trimming, is ignored.
constexpr std::size_t kShortestSearch = 3;

std::string Coins(int amount, std::string_view sprite) {
    return fmt::format("<color=#FBC438>{}</color> <sprite name=\"{}\">", Util::InserThousandInToString(amount), sprite);
}

} // namespace

FriendsScreen::FriendsScreen() : OpponentScreenBase("screens/social/FriendsScreen.qml") {}

void FriendsScreen::AwakeScreen() {
    OnClick("search", [this] { ButtonSearch(); });
    Find<engine::Field>("searchField").OnAccepted(*this, [this] { ButtonSearch(); });
    OnClick("closeSearch", [this] { ButtonCloseSearch(); });
    OnClick("dismissMenu", [this] { HideToolMenu(); });
    OnClick("removeFriend", [this] { ButtonRemoveFriend(); });
    OnClick("blockFriend", [this] { ButtonBlockFriend(); });
    engine::Popup::Define("PopupFriendRequest", "screens/social/PopupFriendRequest.qml",
                          [](engine::Popup& popup) { popup.Object().Add<OpponentItem>(popup.Find("requester")); });
}

void FriendsScreen::EnterScreen() {
    OpponentScreenBase::EnterScreen();
    // This is one static slot, not a subscription, so LeaveScreen has to empty it.
    BraincloudManager::OnEventCallback = Guard([this](const std::string& text) { OnRTTEvent(text); });
    RefreshFriends();
    FormatLabels();
    // Each visit starts with the search closed and its field empty, whatever the last one left
    // open.
    ButtonCloseSearch();
    HideToolMenu();
}

void FriendsScreen::LeaveScreen() {
    Log("Leave friends list");
    OpponentScreenBase::LeaveScreen();
    MultiplayerManager::StopCheckPresence();
    BraincloudManager::OnEventCallback = nullptr;
    if (MultiplayerManager::Instance)
        MultiplayerManager::Instance->Init();
}

void FriendsScreen::RefreshFriends() {
    Reload([this] {
        Log("Refresh friends list");
        // Done in the callback of the reload, because the check is given the data of the friends'
        // group.
        EnableCheckPresence();
    });
}

void FriendsScreen::FormatLabels() const {
    Find<engine::Label>("pay").SetMarkup(Lang::_L("ENTER") + " " + Coins(CGlobals::MULTIPLAYER_PAY, "Coin_Spend"));
    Find<engine::Label>("win").SetMarkup(Coins(CGlobals::MULTIPLAYER_WIN, "Coin_Earn"));
}

void FriendsScreen::SetOpponentItem(OpponentItem& row) {
    // The row starts from the status in its data; presence events later go through the same
    // method.
    RefreshOpponentItem(row, row.ToOpponentData().online);
    row.SetOptionsButton([this](const engine::Item& button, OpponentItem& tapped) { ShowToolMenu(button, tapped); });
}

void FriendsScreen::RefreshOpponentItem(OpponentItem& row, bool online) {
    row.UpdateOnlineStatus(online);
    // An offline friend keeps a button that cannot be pressed and reads "OFFLINE"; only an online
    // one can be invited to play.
    if (!online) {
        row.SetFavouriteButton(false, "OFFLINE");
        return;
    }
    // The player is copied into the callback, so the invitation does not depend on the row's data
    // at the time of the tap.
    row.SetFavouriteButton(true, "Play", [player = row.ToOpponentData()] {
        MultiplayerScreen::InviteChatUser(player.id, player.username);
    });
}

void FriendsScreen::EnableCheckPresence() const {
    // Without a group there is nobody to watch, and no check is started.
    if (const OpponentGroupBase* friends = GetOpponents())
        MultiplayerManager::EnableCheckPresence(friends->data);
}

void FriendsScreen::OnRTTEvent(const std::string& text) const {
    const BCGSData event(text);
    const BCGSData data = ObjectOf(event, "data");
    const std::optional<bool> online = data.GetBoolean("online");
    // Other backend events come through the same callback. Only an incoming presence event that
    // states "online" goes on; a missing value is not taken for offline.
    if (TextOf(event, "service") != "presence" || TextOf(event, "operation") != "INCOMING" || !online)
        return;
    const std::string id = TextOf(ObjectOf(data, "from"), "id");
    Log(fmt::format("Ha cambiato stato {} in {}", id, *online));
    // Someone without a row in the list is logged and otherwise passed over.
    if (OpponentItem* row = FindRow(id))
        RefreshOpponentItem(*row, *online);
}

void FriendsScreen::ShowToolMenu(const engine::Item& button, const OpponentItem& row) {
    // The choice is copied, so the remove and block buttons can use it after the menu is hidden
    // and the rows are rebuilt.
    selectedUser_ = row.ToOpponentData();
    const engine::Item menu = Find("toolMenu");
    menu.Set("name", selectedUser_.username);
    // The menu opens level with the button that was tapped.
    menu.Set("anchorY", button.CanvasRect().y);
    menu.SetVisible(true);
}

void FriendsScreen::HideToolMenu() const {
    Find("toolMenu").SetVisible(false);
}

void FriendsScreen::ButtonRemoveFriend() {
    HideToolMenu();
    EventSystem::Raise(&ISetOpponentStatus::RemoveFavouriteOpponent, selectedUser_, Guard([this](bool removed) {
        // A refusal leaves the list untouched.
        if (removed)
            RefreshFriends();
    }));
}

void FriendsScreen::ButtonBlockFriend() {
    HideToolMenu();
    // The list is reloaded from the callback, not at the tap.
    Contacts::ConfirmBlock(*this, selectedUser_, selectedUser_.username, [this] { RefreshFriends(); });
}

void FriendsScreen::ButtonSearch() {
    const std::string text = engine::Text::Trim(Find<engine::Field>("searchField").Text());
    // Trimming comes first, so " ab " counts as two characters and does nothing; the results on
    // show stay.
    if (engine::Text::Length(text) < kShortestSearch)
        return;
    // Old results go before the request, so the new ones are not added below them.
    DestroyRows(searchRows_);
    Find("results").Set("loading", true);
    Root().Set("searchOpen", true);
    // The answer is guarded by an owner made for this search alone. Starting another search or
    // closing the panel destroys that owner, which parts a late answer from the results now on
    // show.
    search_ = std::make_unique<engine::Owner>();
    EventSystem::Raise(&IGetOpponentsDataCallback::SearchUserData, text,
                       search_->Guard([this](const auto& players) { FillResultList(players); }));
}

void FriendsScreen::ButtonCloseSearch() {
    // Drops the owner of a search that is still waiting for its answer.
    search_.reset();
    Root().Set("searchOpen", false);
    Find<engine::Field>("searchField").SetText("");
}

void FriendsScreen::FillResultList(const std::optional<std::vector<OpponentData>>& players) {
    const engine::Item results = Find("results");
    results.Set("loading", false);
    // No list at all means that the search could not be made, while an empty list means that
    // nobody was found; the text for an empty result tells the two apart.
    results.Set("emptyKey", players ? "Friends_NotFound" : "Friends_SearchOffline");
    if (!players)
        return;
    Log(fmt::format("Risultati {}", players->size()));
    for (const OpponentData& player : *players)
        AddSearchItem(player);
}

void FriendsScreen::AddSearchItem(const OpponentData& player) {
    // The row is kept in searchRows_, where the next search finds it to destroy and Unblock finds
    // it to update.
    ShowSearchRelation(*searchRows_.emplace_back(CreateRow("results", player)));
}

void FriendsScreen::ShowSearchRelation(OpponentItem& row) {
    const OpponentData& player = row.ToOpponentData();
    // Blocking is checked before friendship: a blocked player gets the unblock button, and no
    // friendship can be offered until it is used.
    if (MultiplayerManager::IsBlocked(player.id)) {
        row.SetFavouriteButton(false, "TEXT_JUST_BLOCKED");
        row.SetBlockedButton(true, "group_chat_unblock", [this, player] { Unblock(player); });
        return;
    }
    // Needed when the row is shown again after an unblock, as it still carries that button.
    row.SetBlockedButton(false, "");
    if (MultiplayerManager::IsFriend(player.id))
        row.SetFavouriteButton(false, "BUTTON_ADD_PREF");
    else
        row.SetFavouriteButton(true, "BUTTON_ADD_PREF", [player] { SendFriendship(player); });
}

void FriendsScreen::Unblock(const OpponentData& player) {
    // The player is captured by copy, since the row that was tapped may be gone when the answer
    // comes.
    const auto onResult = Guard([this, player](bool removed) {
        if (!removed)
            return;
        // The list of blocked players may not be there, and then there is nothing to take the
        // player out of.
        if (const auto& blocked = ListOf(Relation::Blocked))
            blocked->Remove(player);
        UpdateCounters(player.id, Relation::None);
        // The results may have been searched again since the tap.
        const auto shown = std::ranges::find_if(
            searchRows_, [&](const auto& row) { return row && row->ToOpponentData().id == player.id; });
        // If a newer search no longer includes the player, only the list and the counters change.
        if (shown != searchRows_.end())
            ShowSearchRelation(**shown);
    });
    EventSystem::Raise(&ISetOpponentStatus::RemoveBlockedOpponent, player, onResult);
}

void FriendsScreen::SendFriendship(const OpponentData& player) {
    Log("Send friend invitation to: " + player.id);
    EventSystem::Raise(&IGetOpponentsDataCallback::SendFriendship, player.id, player.username,
                       [](const std::string& name) {
                           // The popup appears only when the answer carries a name; an empty one
                           // ends the request silently.
                           if (!name.empty())
                               MultiplayerScreen::ShowFriendshipSendedPopup(name);
                       });
}
