/*
 * Keeps one item for each kind of share view, fills the requested one and takes its picture. Awake
 * must have run before a view can be composed.
 */
#include "services/sharing/SocialShareViewComposer.h"

SocialShareViewComposer::SocialShareViewComposer()
    : Widget("services/sharing/SocialShareViews.qml", engine::Layer::Backdrop) {}

void SocialShareViewComposer::Awake() {
    SetShown(false);
    socialShareItems_[EShareView::GameWin] = std::make_unique<SocialShareGameWin>(Find("gameWin"));
    socialShareItems_[EShareView::NewLevel] = std::make_unique<SocialShareNewLevel>(Find("levelUp"));
    socialShareItems_[EShareView::NewFrame] = std::make_unique<SocialShareNewFrame>(Find("newFrame"));
    socialShareItems_[EShareView::FortuneCookie] = std::make_unique<SocialShareFortuneCookie>(Find("fortuneCookie"));
}

std::optional<std::string> SocialShareViewComposer::ComposeView(EShareView view) const {
    for (const auto& [kind, item] : socialShareItems_)
        item->Root().SetVisible(kind == view);
    // A view that Awake did not register throws here, so a new kind needs its entry there.
    return socialShareItems_.at(view)->Init();
}

engine::Picture SocialShareViewComposer::Render() const {
    // Scales by width, so the picture comes out kPictureSide wide: a root 540 wide is scaled by 2.
    return Root().Snapshot(kPictureSide / Root().Size().x);
}
