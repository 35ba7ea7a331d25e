/*
 * Removes the shadows of a view's objects when the view starts to hide and casts them again from
 * their presets when it starts to show. Init takes the first list of objects, and
 * CheckForNewShadows rebuilds it once the view is shown.
 */
#include "ui/shadows/ShadowHandler.h"

#include "engine/views/View.h"
#include "ui/shadows/Shadow.h"

ShadowHandler::Parents ShadowHandler::FindShadowParents(const engine::SceneObject& root) {
    Parents parents;
    for (const Shadow* shadow : root.GetAllInChildren<Shadow>(engine::Inactive::Include))
        parents.emplace_back(shadow->Object());
    return parents;
}

void ShadowHandler::Init(Parents shadowParents) {
    shadowParents_ = std::move(shadowParents);
    EnableShadows(false);

    auto* view = Object().Get<engine::View>();
    if (!view)
        return;
    view->showStarted.Connect(*this, [this] { EnableShadows(true); });
    view->shown.Connect(*this, [this] { CheckForNewShadows(); });
    view->hideStarted.Connect(*this, [this] { EnableShadows(false); });
}

void ShadowHandler::EnableShadows(bool enable) {
    for (const auto& parent : shadowParents_) {
        if (!parent)
            continue;
        // A removed shadow lingers, disabled, until the end of the frame.
        auto* shadow = parent->Get<Shadow>();
        if (!enable && shadow) {
            // Must be disabled as well as destroyed: if the view shows again within the same
            // frame, the lingering shadow is then not mistaken for a live one, and a new one is
            // cast.
            shadow->SetEnabled(false);
            shadow->Destroy();
        } else if (auto* preset = parent->Get<ShadowPreset>(); enable && preset && !(shadow && shadow->IsEnabled())) {
            preset->Cast();
        }
    }
}

void ShadowHandler::CheckForNewShadows() {
    // The search finds objects by their Shadow, so it has to run while the shadows exist; after a
    // hide it would lose the objects that need theirs back.
    shadowParents_ = FindShadowParents(Object());
}
