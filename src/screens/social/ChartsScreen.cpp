/*
 * Fills the leaderboard from two separate requests made on each entry, one for the list and one
 * for the player's own row, which may be answered in either order. List rows are borrowed from a
 * pool, noted in itemsUsed_ and handed back on leaving or before a new filling.
 */
#include "screens/social/ChartsScreen.h"

#include "backend/contract/events/SocialEvents.h"
#include "foundation/events/EventSystem.h"
#include "screens/social/ChartListElement.h"

ChartsScreen::ChartsScreen()
    : ViewBase("screens/social/ChartsScreen.qml",
               {.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}) {}

void ChartsScreen::AwakeScreen() {
    userRank_ = Add<ChartListElement>(Find("userRank"));
    const auto makeRow = [this](const engine::Item& list) {
        return Row(ItemComponent::Create<ChartListElement>(Object(), list));
    };
    pool_.emplace(makeRow, Find("listRows"));
}

void ChartsScreen::EnterScreen() {
    ViewBase::EnterScreen();
    // Set before the request goes out, because the answer is what clears it.
    Find("entries").Set("loading", true);
    EventSystem::Raise(&ILeaderboardMpRequest::RequestData,
                       Guard([this](const std::shared_ptr<LeaderboardData>& board) { SetupEntries(*board); }));
    EventSystem::Raise(&IUserLeaderboardDataRequest::RequestData,
                       Guard([this](const std::shared_ptr<UserLeaderboardData>& own) { SetupUserEntry(*own); }));
}

void ChartsScreen::SetupEntries(const LeaderboardData& board) {
    // The answer to an earlier visit may have come meanwhile.
    ResetUsedList();
    Find("entries").Set("loading", false);
    for (const LeaderboardEntryData& entry : board.entries) {
        PoolItem<Row>& row = pool_->Get();
        // The size before the row is added is its index, so the first row gets 0 and the
        // backgrounds alternate from there.
        row.item->SetUp(static_cast<int>(itemsUsed_.size()), entry);
        itemsUsed_.push_back(&row);
    }
}

void ChartsScreen::SetupUserEntry(const UserLeaderboardData& own) const {
    // Without an entry of their own the player's row stays as it was.
    if (!own.entries.empty())
        userRank_->SetUp(0, own.GetMultiplayerData());
}

void ChartsScreen::ResetUsedList() {
    // The list is emptied as it is walked, so a second call finds nothing and no row is returned
    // twice.
    for (PoolItem<Row>* row : std::exchange(itemsUsed_, {})) {
        row->item->Root().SetVisible(false);
        pool_->Collect(*row);
    }
}
