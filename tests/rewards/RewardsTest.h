/*
 * Gives the reward tests a small flow to move in, with helpers that send a signal or a tap and
 * then let time run. The flow is defined and entered at HomePage before the body of a derived
 * fixture runs, so that body needs to spawn only its own views, under the node names listed here.
 */
#pragma once

#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/player/GlobalsManager.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"
#include "support/RestCheck.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

#include <gmock/gmock.h>

/// The top bar, an empty home page and match view, and the routes to the reward views that a test spawns.
class RewardsTest : public EngineTest {
protected:
    RewardsTest() {
        auto& bar = Spawn<TopBar>("TopBar");
        bar.SetLoader(TopBar::CreateLoader(bar.Object()));
        for (const char* name : {"HomePage", "GameSingle"})
            Spawn<engine::View>(name, engine::Route{"Test", name}, "engine/Kit/View.qml");

        std::vector<engine::FlowNode> nodes;
        // An empty source lets an edge be taken from whichever node is active, which is why Open
        // works in the middle of a chain.
        std::vector<engine::FlowEdge> edges{{"", {"GameSingle", "RestartGame"}, "GameSingle"},
                                            {"", {"Homepage", "DailyPrize"}, "DailyPrize"}};
        for (const char* name : {"HomePage", "GameSingle", "WinLose", "NewLevel", "NewFrame", "LuckyBonus",
                                 "WaitMultiplayer", "DailyPrize", "OpenChest", "PushWin", "PushWinGold"}) {
            nodes.push_back({.name = name});
            edges.push_back({"", {"UI", name}, name});
        }
        engine::Flow::Define(std::move(nodes), std::move(edges));
        engine::Flow::Enter("HomePage");
    }

    // Only names in the list of nodes above have a UI signal.
    void Open(const std::string& node, double thenRun = 1) {
        engine::Flow::Send("UI", node);
        tester.Run(thenRun);
    }

    void Tap(std::string_view id, double thenRun = 1) {
        // A failed tap is reported with its id, but the test goes on.
        EXPECT_TRUE(tester.Tap(id)) << id;
        tester.Run(thenRun);
    }

    static std::string Node() { return engine::Flow::ActiveNode(); }
    static int Coins() { return GlobalsManager::Settings().Currency1(); }
    static bool HasPopup() { return !engine::Popup::Open().empty(); }

    // These members are built before the constructor's body runs, so the top bar already starts on
    // fresh player state.
    FreshPlayerState player;
    FreshCardTable cardTable;
};
