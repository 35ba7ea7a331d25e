/*
 * Brings a list of views to the visibility set for each, touching just those whose open state
 * differs. An entry uses its direct reference if it has one and its name otherwise, and is skipped
 * if neither finds a view.
 */
#include "ui/legacy/ViewVisibilityHandler.h"

#include "engine/scene/SceneObject.h"

namespace {

void Apply(engine::View& view, ViewVisibilityHandler::Visibility visibility) {
    using enum ViewVisibilityHandler::Visibility;
    const bool wantsOpen = visibility == Show || visibility == InstantShow;
    if (view.IsOpen() == wantsOpen)
        return;
    switch (visibility) {
    case Show: return view.Show();
    // Puts the view in its shown state without callbacks first, so that hiding starts from there
    // even if it was still opening.
    case Hide: view.InstantShow(engine::View::Callbacks::Skip); return view.Hide();
    case InstantShow: return view.InstantShow();
    case InstantHide: return view.InstantHide();
    }
}

} // namespace

void ViewVisibilityHandler::ChangeVisibility(bool canChangeSelf) {
    for (const View& entry : views_) {
        engine::View* view = entry.view ? entry.view.Get() : engine::View::Named(entry.viewName);
        if (!view)
            continue;
        // Compares objects, not names, to spot the handler's own view or its parent's.
        const bool isOwn = &view->Object() == &Object() || &view->Object() == Object().Parent();
        if (canChangeSelf || !isOwn)
            Apply(*view, entry.visibility);
    }
}

void ViewVisibilityHandler::SetNames() {
    for (View& entry : views_)
        if (entry.view)
            entry.viewName = entry.view->Name();
}

void ForceInstantShow::DelayInstantShow() {
    Invoke(delay_, [this] { ApplyInstantShow(); });
}

void ForceInstantShow::ApplyInstantShow() {
    if (auto* view = Object().Get<engine::View>())
        view->InstantShow(engine::View::Callbacks::Skip);
}
