/*
 * Drives a view between hidden and visible through one number, the reveal, which QML receives as a
 * property. The four public calls all lead to Move, which sets the state, starts a tween and
 * signals the start; Settle then fixes the final state and signals the end. Views with a category
 * also enter a shared list of weak handles, through which All and Named find them.
 */
#include "engine/views/View.h"

#include "engine/core/Service.h"
#include "engine/qt/Stage.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTransitionSeconds = 0.2F;

struct Views {
    std::vector<Weak<View>> made;
};

} // namespace

View::View(Route id, std::string_view qmlFile, Layer layer) : Widget(qmlFile, layer), id_(std::move(id)) {
    SetShown(false);
    SetReveal(0);
    // Popups have no category.
    if (!id_.category.empty()) {
        auto& made = Service<Views>().made;
        // Views that have died are cleared out here, when a new one joins; All merely skips them.
        std::erase_if(made, [](const auto& view) { return !view; });
        made.emplace_back(this);
    }
}

std::vector<View*> View::All() {
    std::vector<View*> views;
    for (const auto& view : Service<Views>().made)
        if (view)
            views.push_back(view.Get());
    return views;
}

View* View::Named(std::string_view name) {
    for (View* view : All())
        if (view->Name() == name)
            return view;
    return nullptr;
}

void View::Show(Callbacks callbacks) {
    Move(true, false, callbacks);
}

void View::Hide(Callbacks callbacks) {
    Move(false, false, callbacks);
}

void View::InstantShow(Callbacks callbacks) {
    Move(true, true, callbacks);
}

void View::InstantHide(Callbacks callbacks) {
    Move(false, true, callbacks);
}

void View::Move(bool open, bool instant, Callbacks callbacks) {
    const State moving = open ? State::Showing : State::Hiding;
    // A repeated call in the same direction leaves the running tween alone, along with the
    // callbacks choice it began with.
    if (IsOpen() != open) {
        state_ = moving;
        Service<Stage>().ViewsChanged();
        // Input goes off as soon as hiding starts, while the view is still fading.
        Root().SetEnabled(open);
        if (open) {
            SetShown(true);
            Root().Raise();
        }

        const float from = reveal_;
        const float to = open ? 1 : 0;
        // Otherwise the old tween would go on and settle the view in the opposite direction.
        transition_.Stop();
        // The time shrinks with the distance left: hiding from a reveal of 0.4 takes 0.2 * 0.4 =
        // 0.08 seconds, so a reversal keeps the same pace without a jump.
        transition_ = Tween(
            {.duration = kTransitionSeconds * std::abs(to - from), .unscaled = true},
            [this, from, to](float progress) { SetReveal(Lerp(from, to, progress)); },
            [this, open, callbacks] { Settle(open, callbacks); });
        if (callbacks == Callbacks::Run)
            (open ? showStarted : hideStarted).Emit();
    }
    // A listener may have turned the view round.
    if (instant && state_ == moving)
        Settle(open, callbacks);
}

void View::Settle(bool open, Callbacks callbacks) {
    // An instant move arrives here with its tween still running, which would otherwise settle the
    // view a second time.
    transition_.Stop();
    state_ = open ? State::Visible : State::Hidden;
    SetReveal(open ? 1 : 0);
    SetShown(open);
    if (!open)
        Service<Stage>().ReturnMemoryAfterNextFrame();
    // This comes last because a listener may end the view, as a popup does once hidden.
    if (callbacks == Callbacks::Run)
        (open ? shown : hidden).Emit();
}

void View::SetReveal(float reveal) {
    reveal_ = reveal;
    Root().Set("reveal", reveal);
}

} // namespace engine
