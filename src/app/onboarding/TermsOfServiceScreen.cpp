/*
 * Shows the terms and the privacy policy through links, and times how long the player stays. The
 * step starts in EnterScreen and ends in LeaveScreen, which then checks the advertising
 * authorization.
 */
#include "app/onboarding/TermsOfServiceScreen.h"

#include "app/accounts/AutAdsIOS.h"
#include "app/links/WebLinkContainer.h"
#include "foundation/Edition.h"
#include "platform/webview/WebView.h"
#include "ui/popups/PopupManager.h"

TermsOfServiceScreen::TermsOfServiceScreen()
    : ViewBase("app/onboarding/TermsOfServiceScreen.qml", TopBarItemsVisibility()) {}

void TermsOfServiceScreen::AwakeScreen() {
    // The edition's segment completes the key, so an edition with another segment needs a text of
    // its own.
    Find<engine::Label>("greeting").SetKey("Terms_Greeting_" + Edition::Current().Segment());
    OnClick("terms", [] { platform::OpenAddress(WebLinkContainer::BuiltIn().GetTermsOfService()); });
    OnClick("privacy", [] { platform::OpenAddress(WebLinkContainer::BuiltIn().GetPrivacy()); });
    OnClick("refuse", [] { PopupManager::Instance().Show("TosRefused"); });
}

void TermsOfServiceScreen::EnterScreen() {
    ViewBase::EnterScreen();
    step_.StartStep();
}

void TermsOfServiceScreen::LeaveScreen() {
    // Ended before the check, so that the check adds nothing to the measured time.
    step_.EndStep();
    AutAdsIOS::CheckAuthorization();
}
