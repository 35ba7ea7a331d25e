/*
 * Declares the leaderboard screen, whose list rows are lent by a pool and whose own-player row
 * stands outside it.
 */
#pragma once

#include "backend/contract/records/SocialData.h"
#include "foundation/scene/Pool.h"
#include "ui/views/ViewBase.h"

class ChartListElement;

/// This month's online leaderboard and, apart, the player's own row.
class ChartsScreen : public ViewBase {
public:
    static constexpr const char* kName = "Charts";

    ChartsScreen();

    void EnterScreen() override;
    void LeaveScreen() override { ResetUsedList(); }

protected:
    void AwakeScreen() override;

private:
    using Row = engine::Weak<ChartListElement>;

    void SetupEntries(const LeaderboardData& board);
    void SetupUserEntry(const UserLeaderboardData& own) const;
    void ResetUsedList();

    Row userRank_;
    // Empty until AwakeScreen, which supplies the list item that the rows are created in.
    std::optional<Pool<Row>> pool_;
    // Rows on loan from the pool, in the order shown; ResetUsedList gives them back.
    std::vector<PoolItem<Row>*> itemsUsed_;
};
