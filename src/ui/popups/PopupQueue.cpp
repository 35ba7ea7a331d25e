/*
 * Tells whether an unasked popup may open now, from the open popups and a shared list of views
 * that hold the screen.
 */
#include "ui/popups/PopupQueue.h"

#include "engine/core/Service.h"
#include "engine/views/Popup.h"

#include <algorithm>
#include <vector>

namespace {

struct Holders {
    std::vector<engine::Weak<const engine::View>> views;
};

} // namespace

bool PopupQueue::IsFree() {
    const auto& views = engine::Service<Holders>().views;
    return engine::Popup::Open().empty() &&
           std::ranges::none_of(views, [](const auto& view) { return view && view->IsOpen(); });
}

void PopupQueue::Hold(const engine::View& view) {
    auto& views = engine::Service<Holders>().views;
    // Drops views that are gone, so the list does not grow with dead entries.
    std::erase_if(views, [](const auto& held) { return !held; });
    views.emplace_back(&view);
}
