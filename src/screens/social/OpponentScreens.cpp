/*
 * Decides for the three tabs which buttons a row offers and what they do. The recent players can
 * be added to the favourites or the blocked list; the other two tabs only take players off their
 * own list, through the base class. An addition goes to the backend first, then into the local
 * list, and finally back to the row's buttons.
 */
#include "screens/social/OpponentScreens.h"

#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/players/Contacts.h"
#include "screens/social/OpponentItem.h"

#include <fmt/core.h>

namespace {

constexpr const char* kQmlFile = "screens/social/OpponentScreens.qml";

} // namespace

OpponentScreen::OpponentScreen() : OpponentScreenBase(kQmlFile) {}

void OpponentScreen::EnterScreen() {
    OpponentScreenBase::EnterScreen();
    // The base has already drawn the stored list, so players are visible while the new one loads.
    Reload();
}

const OpponentGroupBase* OpponentScreen::GetOpponents() const {
    return GlobalsManager::Globals().recentOpponents.get();
}

void OpponentScreen::SetOpponentItem(OpponentItem& row) {
    const std::string& id = row.ToOpponentData().id;
    // Favourites are tested first, so a player on both lists would appear as a favourite.
    if (GlobalsManager::Globals().IsOpponentFavourite(id)) {
        row.SetFavouriteButton(true, "TEXT_JUST_ADDED");
        row.SetBlockedButton(false, "BUTTON_ADD_BLOCK");
    } else if (GlobalsManager::Globals().IsOpponentBlocked(id)) {
        row.SetFavouriteButton(false, "BUTTON_ADD_PREF");
        row.SetBlockedButton(true, "TEXT_JUST_BLOCKED");
    } else {
        // Capturing the row by reference works because the row itself stores this callback.
        row.SetFavouriteButton(true, "BUTTON_ADD_PREF", [this, &row] { AddToList(row, Relation::Favourite); });
        row.SetBlockedButton(true, "BUTTON_ADD_BLOCK", [this, &row] { AddToList(row, Relation::Blocked); });
    }
}

void OpponentScreen::AddToList(OpponentItem& row, Relation list) {
    const OpponentData opponent = row.ToOpponentData();
    // Stops both buttons, so a second tap cannot send another request before this one is answered.
    row.Enable(false);
    CLog::Log("TEST", fmt::format("Adding User {} to {} List...", opponent.id, ListName(list)));
    const auto onResult = Guard([this, opponent, list](bool added) {
        if (added)
            OnAddedToList(opponent, list);
        else
            CLog::Log("TEST", fmt::format("Unable to add User {} to {} List", opponent.id, ListName(list)));
        // The rows may have been rebuilt, or the view left, since the tap.
        if (OpponentItem* shown = FindRow(opponent.id)) {
            // Chooses the buttons again from the lists: after a success they state the new
            // relation, after a failure they offer both actions as before.
            SetOpponentItem(*shown);
            shown->Enable(true);
        }
    });
    if (list == Relation::Favourite)
        Contacts::AddFavourite(opponent, onResult);
    else
        Contacts::Block(opponent, onResult);
}

void OpponentScreen::OnAddedToList(const OpponentData& opponent, Relation list) {
    // Skips a list that has not arrived yet and a player already on it, so no duplicate is added.
    if (const auto& players = ListOf(list); players && !players->Find(opponent.id))
        players->Add(opponent);
    UpdateCounters(opponent.id, list);
}

FavouriteScreen::FavouriteScreen() : OpponentScreenBase(kQmlFile) {}

void FavouriteScreen::SetOpponentItem(OpponentItem& row) {
    // Uses the row's "blocked" button for the removal; the "favourite" one is never set up here.
    row.SetBlockedButton(true, "BUTTON_REMOVE", [this, &row] { RemoveFromList(row, Relation::Favourite); });
}

BlockedScreen::BlockedScreen() : OpponentScreenBase(kQmlFile) {}

void BlockedScreen::SetOpponentItem(OpponentItem& row) {
    row.SetBlockedButton(true, "BUTTON_REMOVE", [this, &row] { RemoveFromList(row, Relation::Blocked); });
}
