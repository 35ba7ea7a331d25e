#pragma once

#include "multiplayer/lobby/LobbyLinks.h"
#include "multiplayer/manager/OnlineViews.h"
#include "ui/views/ViewBase.h"

class TableListElement;

/// Every open table. Its rows are kept from one refresh to the next and filled again.
class AllTablesScreen : public ViewBase, public OpenTablesView, public TableDirectory {
public:
    static constexpr const char* kName = "Tables";

    AllTablesScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void SetTables(const std::vector<LobbyData>& tables) override { UpdateList(tables); }
    /// Shows all of them.
    void UpdateList(const std::vector<LobbyData>& lobbies);
    /// Shows the next ten.
    void ShowMoreTables();
    void HideAllTables() { ShowTables(0); }
    int FindTableByProfileId(const std::string& profileId) const override;
    void RemoveTable(const std::string& profileId) override;

protected:
    void AwakeScreen() override;

private:
    /// Shows that many from the start of the list, and hides the rest.
    void ShowTables(std::size_t count);
    /// The first live row that the player owns, or -1; each row compared is logged with the prefix.
    int IndexOfOwner(const std::string& profileId, std::string_view logPrefix) const;

    std::vector<engine::Weak<TableListElement>> tables_;
    std::size_t liveCount_ = 0; ///< The rows beyond it are left over from a longer list.
    std::size_t shownCount_ = 0;
};
