#pragma once

#include "engine/core/Signal.h"
#include "engine/views/Route.h"

namespace engine {

struct FlowNode {
    /// What the node does to the way back.
    enum class Kind {
        /// Going back returns to the node before it.
        Page,
        /// Forgets the nodes before it; there is no going back from it.
        Root,
        /// Like a page, but going back skips it.
        Step,
    };

    std::string name;
    /// The name of the view that it shows; the node's own when empty.
    std::string view;
    Kind kind = Kind::Page;
};

struct FlowEdge {
    /// A node's name; empty for any node. An edge from the active node wins over one from any.
    std::string from;
    Route on;
    std::string to;
    /// The views beneath stay open and are not left.
    bool overlay = false;
};

/// Decides which views are open. The old view is left before the new one is entered; a signal sent meanwhile waits for
/// that to end. Going to a node that is on the way back returns to it.
namespace Flow {

/// Replaces the graph and forgets the way back. No node is active until the first signal or `Enter`.
void Define(std::vector<FlowNode> nodes, std::vector<FlowEdge> edges);
void Enter(std::string node);

/// A signal without an edge from the active node is ignored, and one that no edge of the graph follows is a fault.
void Send(std::string category, std::string name);
void Send(Route route);
/// Follows the active node's edge for `Route::Back()` if it has one, else returns to the node before it.
void Back();

/// Empty before the first node.
std::string ActiveNode();
/// Whether that node is the active one. A name that no node of the graph has is a fault.
bool IsAt(std::string_view node);
/// Every route that is sent, before the flow acts on it.
Signal<const Route&>& Sent();

} // namespace Flow
} // namespace engine
