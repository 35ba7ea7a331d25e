#pragma once

#include "engine/core/Signal.h"
#include "engine/views/Widget.h"

namespace engine {

/// A widget that is shown and hidden with a short animation, usually by the flow. It starts hidden, and its scene
/// object stays active while it is. Its QML root is the kit's `View`.
class View : public Widget {
public:
    enum class State { Hidden, Showing, Visible, Hiding };
    enum class Callbacks { Run, Skip };

    View(Route id, std::string_view qmlFile, Layer layer = Layer::Views);

    /// Every view but the popups, in the order they were made.
    static std::vector<View*> All();
    static View* Named(std::string_view name);

    const std::string& Category() const { return id_.category; }
    const std::string& Name() const { return id_.name; }
    State GetState() const { return state_; }
    /// Showing or visible.
    bool IsOpen() const { return state_ == State::Showing || state_ == State::Visible; }

    /// Each does nothing when the view is already there or on its way. An instant one also completes a running
    /// animation.
    void Show(Callbacks callbacks = Callbacks::Run);
    void Hide(Callbacks callbacks = Callbacks::Run);
    void InstantShow(Callbacks callbacks = Callbacks::Run);
    void InstantHide(Callbacks callbacks = Callbacks::Run);

    Signal<> showStarted;
    Signal<> shown;
    Signal<> hideStarted;
    Signal<> hidden;
    /// An overlay above it has gone, and it is the flow's active view again.
    Signal<> uncovered;

private:
    void Move(bool open, bool instant, Callbacks callbacks);
    void Settle(bool open, Callbacks callbacks);
    void SetReveal(float reveal);

    Route id_;
    State state_ = State::Hidden;
    float reveal_ = 0;
    Task transition_;
};

} // namespace engine
