#pragma once

#include "cardtable/match/MatchHost.h"
#include "cardtable/match/TableSingleController.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"
#include "support/RecordingLink.h"

#include <vector>

/// Hosts a game's table as the match view does, and notes every event of the running match. A fixture derived from it
/// spawns `controller`, subscribes to each match that it starts, and leaves the match when it ends.
class TableHostTest : public EngineTest, public MatchHost, public IGameEventHandler {
protected:
    void WaitForFoePopup(bool) override {}
    void PopupNetworkError() override { ++networkErrors; }
    void OnGameEvent(IGameManager*, const GameEventArgs& args) override { events.push_back(args); }

    /// Stops the running match, if any, and hears no more of it.
    void Leave() {
        if (IGameManager* match = controller->GetGameManager())
            match->Events().Unsubscribe(*this);
        controller->StopGame();
        controller->Dispose();
    }

    /// The data of each event of that type so far.
    std::vector<DataMap> Records(EGameEventType type) const {
        std::vector<DataMap> records;
        for (const GameEventArgs& event : events) {
            if (event.TypeId == type)
                records.push_back(event.Values() ? *event.Values() : DataMap());
        }
        return records;
    }

    FreshPlayerState player;
    FreshCardTable cardTable;
    RecordingLink link;
    engine::Weak<TableSingleController> controller;
    std::vector<GameEventArgs> events;
    int networkErrors = 0;
};
