/*
 * Turns a list of players held in the globals into rows, and keeps rows, list and counters in step
 * with the backend. Entering draws what the globals hold at that moment; `Reload` asks for newer
 * lists and draws again. A removal changes the list, the counters and the row only once the
 * backend has confirmed it. Answers arrive later, so their handlers look up the list and the row
 * afresh.
 */
#include "screens/social/OpponentScreenBase.h"

#include "backend/contract/events/SocialEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "screens/social/OpponentItem.h"

#include <algorithm>
#include <fmt/core.h>

OpponentScreenBase::OpponentScreenBase(std::string qmlFile)
    : ViewBase(std::move(qmlFile), {.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}) {}

void OpponentScreenBase::EnterScreen() {
    ViewBase::EnterScreen();
    PopulateContainer();
}

void OpponentScreenBase::LeaveScreen() {
    ClearContainer();
}

void OpponentScreenBase::PopulateContainer() {
    // Comes before the early return, so that a missing or empty list also clears the rows of the
    // previous one.
    ClearContainer();
    UpdateCounters();
    const OpponentGroupBase* opponents = GetOpponents();
    if (!opponents || opponents->data.empty()) {
        CLog::Log("Game", "No opponent found, container will be empty.");
        return;
    }
    for (const OpponentData& opponent : opponents->data)
        SetOpponentItem(*rows_.emplace_back(CreateRow("players", opponent)));
}

void OpponentScreenBase::Reload(engine::Action onShown) {
    Find("players").Set("loading", true);
    EventSystem::Raise(&IGetOpponentsDataCallback::GetOpponentsData, Guard([this, onShown = std::move(onShown)] {
        // Ends the loading state even if the view has been closed meanwhile; only the rows and
        // `onShown` are skipped then.
        Find("players").Set("loading", false);
        if (!IsOpen())
            return;
        PopulateContainer();
        CallIfSet(onShown);
    }));
}

void OpponentScreenBase::UpdateCounters(const std::string& profileId, Relation status) const {
    const UserGlobals& lists = GlobalsManager::Globals();
    Find<engine::Label>("favouriteCounter").SetText(std::to_string(lists.GetFreeFavouriteSlots()));
    Find<engine::Label>("blockedCounter").SetText(std::to_string(lists.GetFreeBlockedSlots()));
    // Without a player, as when the rows are populated, only the two counters change.
    if (MultiplayerScreen::Instance && !profileId.empty())
        MultiplayerScreen::Instance->RefreshChat(profileId, status, true);
}

void OpponentScreenBase::RemoveFromList(OpponentItem& row, Relation list) {
    // A copy, because the row may be destroyed before the answer comes.
    const OpponentData opponent = row.ToOpponentData();
    CLog::Log("TEST", fmt::format("Removing User {} from {} List...", opponent.id, ListName(list)));
    const auto onResult = Guard([this, opponent, list](bool removed) {
        if (!removed) {
            CLog::Log("TEST", fmt::format("Unable to remove User {} from {} List", opponent.id, ListName(list)));
            return;
        }
        if (const auto& players = ListOf(list))
            players->Remove(opponent);
        // Follows the removal from the list, since the free places are read from the globals here.
        UpdateCounters(opponent.id, Relation::None);
        if (OpponentItem* shown = FindRow(opponent.id)) {
            // The row leaves `rows_` before it is destroyed, because `FindRow` dereferences the
            // entries it passes.
            std::erase(rows_, shown);
            shown->Object().Destroy();
        }
    });
    EventSystem::Raise(list == Relation::Favourite ? &ISetOpponentStatus::RemoveFavouriteOpponent
                                                   : &ISetOpponentStatus::RemoveBlockedOpponent,
                       opponent, onResult);
}

OpponentItem* OpponentScreenBase::FindRow(const std::string& profileId) const {
    const auto found =
        std::ranges::find_if(rows_, [&](const auto& row) { return row->ToOpponentData().id == profileId; });
    return found == rows_.end() ? nullptr : found->Get();
}

OpponentItem& OpponentScreenBase::CreateRow(std::string_view listName, const OpponentData& opponent) {
    auto& row = ItemComponent::Create<OpponentItem>(Object(), Find(listName).Find("listRows"));
    row.UpdateVisuals(opponent);
    return row;
}

void OpponentScreenBase::DestroyRows(Rows& rows) {
    // The exchange empties the caller's vector first, so it never holds a row that is already
    // destroyed.
    for (const auto& row : std::exchange(rows, {})) {
        row->Root().SetVisible(false);
        row->Object().Destroy();
    }
}

// Gives the pointer in the globals itself, which may be null. Any relation but `Favourite` yields
// the blocked list, `None` included.
std::shared_ptr<OpponentGroupData>& OpponentScreenBase::ListOf(Relation list) {
    UserGlobals& lists = GlobalsManager::Globals();
    return list == Relation::Favourite ? lists.favouriteOpponents : lists.blockedOpponents;
}

const char* OpponentScreenBase::ListName(Relation list) {
    return list == Relation::Favourite ? "Favourite" : "Blocked";
}
