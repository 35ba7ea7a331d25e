#pragma once

#include "foundation/records/OpponentGroup.h"
#include "multiplayer/chat/MultiplayerChatRow.h"
#include "ui/views/ViewBase.h"

class OpponentItem;

/// A view of one of the player's lists of other players. Its QML holds a `ScrollList` "players" and a `FreePlaces`.
class OpponentScreenBase : public ViewBase {
public:
    explicit OpponentScreenBase(std::string qmlFile);

    void EnterScreen() override;
    void LeaveScreen() override;

protected:
    using Relation = MultiplayerChatRow::Status;
    using Rows = std::vector<engine::Weak<OpponentItem>>;

    /// Null until the backend has sent it.
    virtual const OpponentGroupBase* GetOpponents() const = 0;
    /// Sets up the buttons of a row that already shows its player.
    virtual void SetOpponentItem(OpponentItem& row) = 0;

    /// Replaces the rows with those of the list as it is now.
    void PopulateContainer();
    /// Fetches the three lists, and then calls `onShown` if the view is still open to show its own.
    void Reload(engine::Action onShown = {});
    /// Also marks that player, if one is given, in the lobby chat.
    void UpdateCounters(const std::string& profileId = "", Relation status = Relation::None) const;
    /// Takes the row's player off the favourites or the blocked list, and the row away.
    void RemoveFromList(OpponentItem& row, Relation list);
    /// The first row of that player, or null.
    OpponentItem* FindRow(const std::string& profileId) const;

    OpponentItem& CreateRow(std::string_view listName, const OpponentData& opponent);
    static void DestroyRows(Rows& rows);
    /// The favourites or the blocked players.
    static std::shared_ptr<OpponentGroupData>& ListOf(Relation list);
    static const char* ListName(Relation list);

private:
    void ClearContainer() { DestroyRows(rows_); }

    Rows rows_;
};
