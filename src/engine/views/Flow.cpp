/*
 * Decides which views are open by moving through a graph of nodes. A navigator, shared as a
 * service, holds the graph and the trail of visited stops, the last of which is the active node.
 * Sending a route or entering a node queues a move; the move finds its node, builds a new trail
 * and hands it to `Become`, which hides and shows views to match. Moves asked for while one is
 * running wait, so that one ends before the next begins.
 */
#include "engine/views/Flow.h"

#include "engine/core/Service.h"
#include "engine/views/View.h"

#include <algorithm>
#include <deque>
#include <set>

namespace engine::Flow {
namespace {

class Navigator {
public:
    // Hides and shows nothing itself. Moves that are already waiting will run against the new
    // graph.
    void Define(std::vector<FlowNode> nodes, std::vector<FlowEdge> edges) {
        nodes_ = std::move(nodes);
        edges_ = std::move(edges);
        trail_.clear();
    }

    std::string ActiveNode() const { return trail_.empty() ? "" : trail_.back().node.name; }

    bool IsAt(std::string_view name) {
        // A misspelt or renamed view, which would leave the question false for ever. Told once for each name.
        if (!nodes_.empty() && std::ranges::none_of(nodes_, [&](const FlowNode& node) { return node.name == name; }) &&
            unknownAsked_.emplace(name).second)
            Console::Fault("The flow has no node \"" + std::string(name) + "\" to be at");
        return ActiveNode() == name;
    }

    /// Runs one move at a time, since entering or leaving a view may ask for the next.
    void Queue(Action move) {
        waiting_.push_back(std::move(move));
        // The running move stays at the front until it has returned, so a nested call finds two or
        // more here and leaves its move to the loop already at work. Were the move popped before
        // running, the nested call would start a second loop inside it. Appending to a deque does
        // not disturb the element in use.
        if (waiting_.size() > 1)
            return;
        for (; !waiting_.empty(); waiting_.pop_front())
            Shielded(waiting_.front());
    }

    void Follow(const Route& route) {
        if (const FlowEdge* edge = FindEdge(route))
            GoTo(edge->to, edge->overlay);
        else if (route == Route::Back())
            GoBack();
        else if (!nodes_.empty() && !IsKnown(route))
            // A misspelt or renamed view, which would leave a button that does nothing.
            Console::Fault("The route \"" + route.category + "/" + route.name + "\" leads nowhere");
    }

    void GoTo(const std::string& name, bool overlay) {
        const auto node = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& it) { return it.name == name; });
        if (node == nodes_.end())
            return Console::Fault("The flow has no node \"" + name + "\"");

        // A copy, because `Become` needs the old trail to find out which views were open. With A,
        // B, C on the trail, a move to B cuts it to A, B, and B keeps the overlay flag of its
        // first visit.
        auto trail = trail_;
        const auto visited =
            std::find_if(trail.begin(), trail.end(), [&](const Stop& it) { return it.node.name == name; });
        if (visited != trail.end())
            trail.erase(visited + 1, trail.end());
        else if (node->kind == FlowNode::Kind::Root)
            trail = {{*node, false}};
        else
            trail.push_back({*node, overlay});
        Become(std::move(trail));
    }

    Signal<const Route&> sent;

private:
    std::set<std::string, std::less<>> unknownAsked_;

    struct Stop {
        FlowNode node;
        bool overlay;
    };

    // The pointer leads into `edges_` and holds only until `Define` replaces them.
    const FlowEdge* FindEdge(const Route& route) const {
        for (const std::string& from : {ActiveNode(), std::string()})
            for (const FlowEdge& edge : edges_)
                if (edge.from == from && edge.on == route)
                    return &edge;
        return nullptr;
    }

    /// Whether an edge from some node follows the route.
    bool IsKnown(const Route& route) const {
        return std::any_of(edges_.begin(), edges_.end(), [&](const FlowEdge& edge) { return edge.on == route; });
    }

    void GoBack() {
        if (trail_.size() < 2)
            return;
        auto trail = trail_;
        // Going back from Play on the trail Home, Pick, Play, where Pick is a step, drops Play and
        // then Pick, and ends at Home. Dropping an overlay ends the skipping: the stop beneath it
        // was open all along, so it is returned to even if it is a step. The first stop is never
        // dropped.
        bool uncovers = trail.back().overlay;
        for (trail.pop_back(); !uncovers && trail.size() > 1 && trail.back().node.kind == FlowNode::Kind::Step;) {
            uncovers = trail.back().overlay;
            trail.pop_back();
        }
        Become(std::move(trail));
    }

    /// The views of the last stop and of those that it overlays, the lowest first.
    std::vector<View*> OpenViews() const {
        std::vector<View*> views;
        for (auto stop = trail_.rbegin(); stop != trail_.rend(); ++stop) {
            const std::string& name = stop->node.view.empty() ? stop->node.name : stop->node.view;
            if (View* view = View::Named(name))
                views.insert(views.begin(), view);
            else
                Console::Fault("There is no view \"" + name + "\"");
            // A stop that is no overlay stands alone, so nothing beneath it is open. A, B and an
            // overlay C give the views of B and C.
            if (!stop->overlay)
                break;
        }
        return views;
    }

    void Become(std::vector<Stop> trail) {
        const std::string left = ActiveNode();
        const auto before = OpenViews();
        trail_ = std::move(trail);
        const auto after = OpenViews();
        // The trail has already changed here. When none of its views exists, the ones on screen
        // are left as they are.
        if (left == ActiveNode() || after.empty())
            return;

        // Leaves from the top down, and before anything is shown. A view that the new trail keeps
        // open, such as the one under a new overlay, is not left.
        for (auto view = before.rbegin(); view != before.rend(); ++view)
            if (std::find(after.begin(), after.end(), *view) == after.end())
                (*view)->Hide();
        // Must be read before the loop shows the view. `uncovered` is only for a top view that was
        // open already, as when the overlay above it goes away.
        const bool wasOpen = after.back()->IsOpen();
        for (View* view : after)
            view->Show();
        if (wasOpen)
            after.back()->uncovered.Emit();
    }

    std::vector<FlowNode> nodes_;
    std::vector<FlowEdge> edges_;
    std::vector<Stop> trail_;
    // The front is the move that is running; the rest wait in the order they were asked for.
    std::deque<Action> waiting_;
};

Navigator& TheNavigator() {
    return Service<Navigator>();
}

} // namespace

void Define(std::vector<FlowNode> nodes, std::vector<FlowEdge> edges) {
    TheNavigator().Define(std::move(nodes), std::move(edges));
}

void Enter(std::string node) {
    // Needs no edge and does not emit `Sent`.
    TheNavigator().Queue([node = std::move(node)] { TheNavigator().GoTo(node, false); });
}

void Send(std::string category, std::string name) {
    Send({std::move(category), std::move(name)});
}

void Send(Route route) {
    TheNavigator().Queue([route = std::move(route)] {
        // Listeners hear the route while the old node is still active. A move that they ask for is
        // queued behind this one, so the route is followed first.
        Sent().Emit(route);
        TheNavigator().Follow(route);
    });
}

void Back() {
    Send(Route::Back());
}

std::string ActiveNode() {
    return TheNavigator().ActiveNode();
}

bool IsAt(std::string_view node) {
    return TheNavigator().IsAt(node);
}

Signal<const Route&>& Sent() {
    return TheNavigator().sent;
}

} // namespace engine::Flow
