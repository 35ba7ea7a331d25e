/*
 * Turns a click on the button into a share event, chosen by the component's type. The three view
 * types ask for a composed picture, while the URL type sends its own address.
 */
#include "services/sharing/SocialShareEventComponent.h"

#include "foundation/events/EventSystem.h"
#include "foundation/events/ShareEvents.h"

void SocialShareEventComponent::Awake() {
    Root().As<engine::Button>().OnClick(*this, [this] { Share(); });
}

void SocialShareEventComponent::Share() const {
    switch (socialShareType) {
    case SocialShareType::GameWin: return EventSystem::Raise(&IShareContent::ShareView, EShareView::GameWin);
    case SocialShareType::NewLevel: return EventSystem::Raise(&IShareContent::ShareView, EShareView::NewLevel);
    case SocialShareType::NewFrame: return EventSystem::Raise(&IShareContent::ShareView, EShareView::NewFrame);
    // The address travels as the message and the link stays empty; SocialShareHandler gives its
    // message to the Facebook composer as the address.
    case SocialShareType::FBShareUrl: return EventSystem::Raise(&IShareContent::Share, shareUrl, "", engine::Picture());
    }
}
