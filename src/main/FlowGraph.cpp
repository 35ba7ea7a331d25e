/*
 * Joins a hand-written table of edges with the list of views into the navigation graph and gives
 * it to the flow. An edge names a source view or anywhere, a two-part signal or the way back, and
 * a target. Aliases and the app's views also get a generated edge each, so a new view needs no row
 * of its own to be reachable.
 */
#include "main/FlowGraph.h"

#include "main/Views.h"

using engine::FlowEdge;
using engine::FlowNode;
using engine::Route;

namespace {

constexpr const char* kAnywhere = "";
// Names the fourth value of an edge. Rows that leave it out take the default of `FlowEdge`.
constexpr bool kOverlay = true;

/// Nodes that show a view under another name than its own.
std::vector<FlowNode> Aliases() {
    return {{.name = "GameStyleOnboarding", .view = "GameStyle"}};
}

// One signal may have several rows with different sources: ("Onboarding", "Complete") leads to
// "Cards" from "Onboarding", and to "HomePage" in the row for anywhere.
std::vector<FlowEdge> Edges() {
    return {
        // Start-up and the first run
        {"Splash", {"SplashScreen", "GoToTOS"}, "TermsOfService"},
        {"Onboarding", {"Onboarding", "Complete"}, "Cards"},
        {kAnywhere, {"Onboarding", "Complete"}, "HomePage"},
        {"Splash", {"SplashScreen", "GoToTransition"}, "Transition"},
        {kAnywhere, {"SplashScreen", "GoToHome"}, "HomePage"},

        // The match
        {kAnywhere, {"Homepage", "StartGameSingle"}, "GameSingle"},
        {"GameSingle", {"GameSingle", "Settings"}, "Settings", kOverlay},
        {kAnywhere, {"GameSingle", "EndMatch"}, "EndMatch"},
        {kAnywhere, {"GameSingle", "RestartGame"}, "GameSingle"},

        // The result chain
        {kAnywhere, {"Test", "WinLose"}, "WinLose"},

        // Prizes
        {"HomePage", {"Homepage", "DailyPrize"}, "DailyPrize"},
        {kAnywhere, {"Homepage", "OpenChest"}, "OpenChest"},
        {kAnywhere, {"UI", "PushToWin"}, "PushWin"},
        {kAnywhere, {"UI", "PushToWinGold"}, "PushWinGold"},

        // Online play
        {kAnywhere, {"GameSingle", "StartMultiplayer"}, "GameSingle"},
        {kAnywhere, {"GameSingle", "EndMultiplayerMatch"}, "Multiplayer"},
        {kAnywhere, {"Homepage", "BackMultiplayer"}, "Multiplayer"},
        {kAnywhere, {"Homepage", "Rejoin"}, "Multiplayer"},
        {"Multiplayer", Route::Back(), "HomePage"},

        // The player and the settings
        {kAnywhere, {"UI", "Menu"}, "MenuPage"},
    };
}

} // namespace

FlowGraph AppFlow() {
    FlowGraph graph{.nodes = Aliases(), .edges = Edges()};
    for (const AppView& entry : AppViews())
        graph.nodes.push_back({.name = entry.view.name, .kind = entry.kind});
    // Runs once the aliases and views are all in, so "GameStyleOnboarding" gets the signal ("UI",
    // "GameStyleOnboarding") as well.
    for (const FlowNode& node : graph.nodes)
        graph.edges.push_back({kAnywhere, {"UI", node.name}, node.name});
    // Added after the loop, so the splash node gets no generated edge; a signal should not lead
    // back to it.
    graph.nodes.push_back({.name = SplashView().view.name, .kind = SplashView().kind});
    return graph;
}

void DefineFlow() {
    FlowGraph graph = AppFlow();
    engine::Flow::Define(std::move(graph.nodes), std::move(graph.edges));
}
