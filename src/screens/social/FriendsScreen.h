#pragma once

#include "multiplayer/lobby/LobbyLinks.h"
#include "screens/social/OpponentScreenBase.h"

/// The player's friends, who can be challenged while they are online, and the search for new ones. It borrows the
/// backend's event slot for as long as it is shown, and defines the popup "PopupFriendRequest".
class FriendsScreen : public OpponentScreenBase, public FriendsView {
public:
    static constexpr const char* kName = "Friends";

    FriendsScreen();

    void EnterScreen() override;
    void LeaveScreen() override;
    void RefreshFriends() override;

protected:
    void AwakeScreen() override;
    const OpponentGroupBase* GetOpponents() const override { return ListOf(Relation::Favourite).get(); }
    void SetOpponentItem(OpponentItem& row) override;

private:
    void FormatLabels() const;
    void EnableCheckPresence() const;
    void OnRTTEvent(const std::string& text) const;
    static void RefreshOpponentItem(OpponentItem& row, bool online);

    void ShowToolMenu(const engine::Item& button, const OpponentItem& row);
    void HideToolMenu() const;
    void ButtonRemoveFriend();
    void ButtonBlockFriend();

    void ButtonSearch();
    void ButtonCloseSearch();
    /// Nothing when the search could not be made.
    void FillResultList(const std::optional<std::vector<OpponentData>>& players);
    void AddSearchItem(const OpponentData& player);
    /// A friend cannot be asked again, and a blocked player is offered to be unblocked first.
    void ShowSearchRelation(OpponentItem& row);
    void Unblock(const OpponentData& player);
    static void SendFriendship(const OpponentData& player);

    OpponentData selectedUser_;
    Rows searchRows_;
    /// Owns the wait for the latest search, so that an earlier one's answer finds nobody.
    std::unique_ptr<engine::Owner> search_;
};
