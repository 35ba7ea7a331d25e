/*
 * Builds a banner from a template and keeps at most one on show. CreateAutopromo and the debug
 * switch only choose a template; Show replaces the banner, and Instantiate fills in its looks,
 * adds analytics and lets the template attach its own behaviour.
 */
#include "screens/home/AutopromoCreator.h"

#include "app/links/AutopromoAnalytics.h"
#include "foundation/player/CGlobals.h"
#include "foundation/util/Util.h"

namespace {

struct Banner : ItemComponent {
    static constexpr const char* kQmlFile = "screens/home/AutopromoBanner.qml";

    using ItemComponent::ItemComponent;
};

} // namespace

engine::SceneObject& AutopromoTemplate::Instantiate(engine::SceneObject& owner, const engine::Item& container) const {
    const auto& banner = ItemComponent::Create<Banner>(owner, container);
    banner.Object().SetName("Autopromo - " + name);
    banner.Root().Set("art", art);
    banner.Root().Set("titleKey", titleKey);
    banner.Root().Set("messageKey", messageKey);
    banner.Object().Add<AutopromoAnalytics>(banner.Root().As<engine::Button>());
    // Optional, and run last, when the banner already has its name, texts and analytics.
    if (furnish)
        furnish(banner.Object(), banner.Root().As<engine::Button>());
    return banner.Object();
}

AutopromoCreator::AutopromoCreator(engine::Item container, std::vector<AutopromoTemplate> autopromos)
    : ItemComponent(std::move(container)), autopromos_(std::move(autopromos)) {}

void AutopromoCreator::CreateAutopromo() {
    if (!autopromos_.empty())
        Show(CGlobals::SHOW_AUTOPROMO_REMOTE ? Util::GetRandomItem(autopromos_) : autopromos_.front());
}

void AutopromoCreator::DebugSetNewAutopromo() {
    if (autopromos_.empty())
        return;
    // Advances before showing: with three banners the calls show indexes 1, 2, 0. The modulo needs
    // the check for an empty list above.
    debugIndexAutopromo_ = (debugIndexAutopromo_ + 1) % autopromos_.size();
    Show(autopromos_[debugIndexAutopromo_]);
}

void AutopromoCreator::Show(const AutopromoTemplate& autopromo) {
    // The weak reference is empty before the first banner, and there is then nothing to destroy.
    if (banner_)
        banner_->Destroy();
    banner_ = autopromo.Instantiate(Object(), Root());
}
