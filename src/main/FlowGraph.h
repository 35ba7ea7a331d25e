#pragma once

#include "engine/views/Flow.h"

/// The app's ways between its views. Every view of Views.h is a node, and the signal ("UI", <node>) leads to it from
/// anywhere; the other signals are in one table.
struct FlowGraph {
    std::vector<engine::FlowNode> nodes;
    std::vector<engine::FlowEdge> edges;
};

FlowGraph AppFlow();
/// Gives the flow the app's graph.
void DefineFlow();
