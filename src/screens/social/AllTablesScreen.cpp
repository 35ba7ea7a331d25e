/*
 * Shows the open tables ten at a time from rows that are reused. UpdateList fills the first
 * liveCount_ rows, and ShowTables alone decides how many of those are visible and whether more can
 * be asked for. The lobby list is refreshed only between entering and leaving.
 */
#include "screens/social/AllTablesScreen.h"

#include "foundation/log/CLog.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/lobby/TableListElement.h"

#include <algorithm>

namespace {

constexpr std::size_t kTablesAtATime = 10;

void KeepRefreshing(bool refresh) {
    if (MultiplayerScreen::Instance)
        MultiplayerScreen::Instance->SetRefreshList(refresh);
}

} // namespace

AllTablesScreen::AllTablesScreen()
    : ViewBase("screens/social/AllTablesScreen.qml",
               {.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}) {}

void AllTablesScreen::AwakeScreen() {
    OnClick("more", [this] { ShowMoreTables(); });
}

void AllTablesScreen::EnterScreen() {
    ViewBase::EnterScreen();
    KeepRefreshing(true);
    // Rows from the last visit are shown at once, until a refresh fills them anew.
    ShowTables(kTablesAtATime);
}

void AllTablesScreen::LeaveScreen() {
    KeepRefreshing(false);
    HideAllTables();
}

void AllTablesScreen::UpdateList(const std::vector<LobbyData>& lobbies) {
    // Rows are added but not removed here: after 12 tables, a list of 8 leaves 4 spare rows for
    // later.
    while (tables_.size() < lobbies.size())
        tables_.emplace_back(ItemComponent::Create<TableListElement>(Object(), Find("listRows")));
    liveCount_ = lobbies.size();
    for (std::size_t i = 0; i < liveCount_; ++i)
        tables_[i]->SetupTable(lobbies[i], static_cast<int>(i));
    // A refresh keeps the rows that the player has asked for, and no more.
    ShowTables(std::max(shownCount_, kTablesAtATime));
}

void AllTablesScreen::ShowMoreTables() {
    ShowTables(shownCount_ + kTablesAtATime);
}

void AllTablesScreen::ShowTables(std::size_t count) {
    // With 12 live rows and 10 shown, asking for 20 gives 12, and "hasMore" turns false.
    shownCount_ = std::min(count, liveCount_);
    for (std::size_t i = 0; i < tables_.size(); ++i)
        tables_[i]->Root().SetVisible(i < shownCount_);
    Root().Set("hasMore", shownCount_ < liveCount_);
}

int AllTablesScreen::FindTableByProfileId(const std::string& profileId) const {
    return IndexOfOwner(profileId, "Table profile id: ");
}

int AllTablesScreen::IndexOfOwner(const std::string& profileId, std::string_view logPrefix) const {
    // Stops at the live rows, since the spare ones still hold the owners of tables that are gone.
    for (std::size_t i = 0; i < liveCount_; ++i) {
        const std::string& owner = tables_[i]->GetProfileId();
        CLog::Log("Multiplayer", fmt::format("{}{}, pid: {}", logPrefix, owner, profileId));
        if (owner == profileId)
            return static_cast<int>(i);
    }
    return -1;
}

void AllTablesScreen::RemoveTable(const std::string& profileId) {
    const int index = IndexOfOwner(profileId, "Remove table profile id: ");
    if (index < 0)
        return;
    const auto row = tables_.begin() + index;
    (*row)->Root().SetVisible(false);
    (*row)->Object().Destroy();
    // The rows behind move up by one. The index came from the live part, so exactly one live row
    // is lost.
    tables_.erase(row);
    --liveCount_;
    // The same count is asked for again, so a hidden table fills the gap: 10 of 12 becomes 10 of
    // 11.
    ShowTables(shownCount_);
}
