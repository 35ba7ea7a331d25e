/*
 * Keeps the lobby's list of open tables and tracks which one is the player's own. A refresh asks
 * the manager for tables; rows enter through AddTable and leave through RemoveTable or
 * EmptyTableList, both of which end in DestroyTable. The create button is disabled on a tap and
 * comes back through ToggleCreateTableButtonLabel, which also sets whether it stands for an own
 * table.
 */
#include "multiplayer/lobby/LobbyLinks.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/lobby/TableListElement.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "multiplayer/manager/Protocol.h"
#include "multiplayer/players/Contacts.h"

#include <algorithm>

using protocol::MyId;

namespace {

constexpr const char* kRefreshTables = "RefreshTableList";
constexpr float kRefreshPeriod = 10;

} // namespace

void MultiplayerScreen::BindTables() {
    OnClick("createTable", [this] { CreateNewTable(); });
    OnClick("favouriteFilter", [this] { SetFavouriteFilter(!favouriteFilter_); });
}

void MultiplayerScreen::SetRefreshList(bool refreshList) {
    // Cancelling first keeps a second call with true from leaving two timers running. The new one
    // starts with no delay and then repeats every kRefreshPeriod.
    CancelInvoke(kRefreshTables);
    if (refreshList)
        InvokeRepeating(kRefreshTables, 0, kRefreshPeriod, [this] { RefreshTableList(); });
}

void MultiplayerScreen::RefreshTableList() const {
    MultiplayerManager::Instance->RefreshTables(favouriteFilter_);
}

void MultiplayerScreen::SetFavouriteFilter(bool favouritesOnly) {
    favouriteFilter_ = favouritesOnly;
    Root().Set("favouritesOnly", favouritesOnly);
    RefreshTableList();
}

bool MultiplayerScreen::HasOwnTable() const {
    // The friends' filter, or a crowd of newer tables, keeps the player's own out of this view's list.
    const TableDirectory* directory = TableDirectory::Current();
    // The directory search gives an index, so 0 is a hit and a negative number means none. With no
    // directory, only the row in this list counts.
    return myTable_ || (directory && directory->FindTableByProfileId(MyId()) >= 0);
}

// One button both opens and closes the player's table. It is disabled first, so that a second tap
// cannot send another request before the first is settled.
void MultiplayerScreen::CreateNewTable() {
    Find<engine::Button>("createTable").SetInteractable(false);
    if (HasOwnTable()) {
        MultiplayerManager::Instance->LeaveLobby();
        RefreshTableList();
        return;
    }
    MultiplayerManager::Instance->CreateTable(
        chatEnabled, "", Guard([this](const std::string& lobbyId, const std::string&) { OnLobbyCreated(lobbyId); }));
}

void MultiplayerScreen::OnLobbyCreated(const std::string& lobbyId) {
    // The answer may come after the screen has closed. The lobby is then left, so that no table
    // stays open without its screen.
    if (!IsOpen()) {
        MultiplayerManager::Instance->LeaveLobby();
        return;
    }
    Contacts::Announce("CREATE_TABLE", lobbyId.empty() ? "Table_creation_error" : "Create_table_text");
    // An empty id means that no own row will come to enable the button again, so it is done here.
    // After a success, AddTable does it when the player's row arrives.
    if (lobbyId.empty())
        ToggleCreateTableButtonLabel();
    else
        RefreshTableList();
}

void MultiplayerScreen::ToggleCreateTableButtonLabel() const {
    Root().Set("hasTable", HasOwnTable());
    Find<engine::Button>("createTable").SetInteractable(true);
}

void MultiplayerScreen::AddTable(const LobbyData& table) {
    auto& row = ItemComponent::Create<TableListElement>(Object(), Find("tables").Find("listRows"));
    row.SetupTable(table, static_cast<int>(tables_.size()));
    tables_.emplace_back(row);
    if (table.profileId == MyId()) {
        myTable_ = row;
        ToggleCreateTableButtonLabel();
    }
}

void MultiplayerScreen::RemoveTable(const std::string& lobbyId) {
    const auto found =
        std::find_if(tables_.begin(), tables_.end(), [&](const auto& row) { return row->GetLobbyId() == lobbyId; });
    if (found == tables_.end())
        return;
    DestroyTable(**found);
    tables_.erase(found);
}

void MultiplayerScreen::EmptyTableList() {
    // The list is emptied before the first row is destroyed, so whatever DestroyTable calls
    // already sees tables_ empty.
    for (const auto& row : std::exchange(tables_, {}))
        DestroyTable(*row);
    // By the next frame both lists hold the refresh that this call begins.
    Invoke(0, [this] { ToggleCreateTableButtonLabel(); });
}

void MultiplayerScreen::DestroyTable(TableListElement& row) {
    row.Root().SetVisible(false);
    row.Object().Destroy();
    if (myTable_ != &row)
        return;
    // Both places that HasOwnTable looks in are cleared before the button is updated; otherwise it
    // would still report a table.
    myTable_ = nullptr;
    if (TableDirectory* directory = TableDirectory::Current())
        directory->RemoveTable(MyId());
    ToggleCreateTableButtonLabel();
}
