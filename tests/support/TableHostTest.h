#pragma once

#include "cardtable/cards/CCard.h"
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/match/MatchHost.h"
#include "cardtable/match/TableSingleController.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"
#include "support/RecordingLink.h"

#include <algorithm>
#include <vector>

/// Hosts a game's table as the match view does, and notes every event of the running match. A fixture derived from it
/// spawns `controller`, subscribes to each match that it starts, and leaves the match when it ends.
class TableHostTest : public EngineTest, public MatchHost, public IGameEventHandler {
protected:
    void WaitForFoePopup(bool) override {}
    void PopupNetworkError() override { ++networkErrors; }
    void AskToLeave() override {}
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

    /// From now on, counts the frames in which the turn banner is up, and those in which a card moves meanwhile.
    void WatchTurnBanner() {
        tester.beforeFrame = [this, next = tester.beforeFrame] {
            if (next)
                next();
            const IGameManager* match = controller->GetGameManager();
            const CSetLayoutBase* layout = match ? match->CardGameLayout() : nullptr;
            if (!layout || !layout->turnIndicator || !layout->turnIndicator->Object().IsActiveInHierarchy())
                return;
            ++bannerFrames;
            const auto cards = engine::Scene::FindAll<CCard>();
            bannerFramesWhileMoving += std::ranges::any_of(cards, [](const CCard* card) { return card->IsMoving(); });
        };
    }

    int bannerFrames = 0;
    int bannerFramesWhileMoving = 0;
    FreshPlayerState player;
    FreshCardTable cardTable;
    RecordingLink link;
    engine::Weak<TableSingleController> controller;
    std::vector<GameEventArgs> events;
    int networkErrors = 0;
};
