/*
 * Leads the player through up to three pages: stars, feedback and thanks. Five stars are sent at
 * once and turn to the thanks, where the send button opens the store. With fewer, the first press
 * of send turns to the feedback and the second sends rating and text, then closes. Declining
 * closes without saving a rating.
 */
#include "screens/settings/PopUpRating.h"

#include "app/links/WebLinkContainer.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/views/Controls.h"
#include "foundation/Edition.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "platform/webview/WebView.h"

namespace {

/// A body of two texts round one "|" brings its own thanks: Android's, then iOS's.
std::string ThanksIn(const std::string& body) {
    const bool isIOS = engine::Device::GetPlatform() == engine::Device::Platform::IOS;
    // For example, "A|B" gives "A" on Android and "B" on iOS, while "A" or "A|B|C" falls back to
    // the built-in text. Platforms other than iOS take the Android side.
    if (const auto texts = engine::Text::Split(body, '|'); texts.size() == 2)
        return texts[isIOS ? 1 : 0];
    return Lang::_L(isIOS ? "MESSAGE_CONFIRM_RATE_US_IOS" : "MESSAGE_CONFIRM_RATE_US_ANDROID");
}

} // namespace

void PopUpRating::Define() {
    engine::Popup::Define("PopupRating", "screens/settings/PopUpRating.qml",
                          [](engine::Popup& popup) { popup.Object().Add<PopUpRating>(popup); });
}

void PopUpRating::Awake() {
    using engine::Button;
    for (int stars = 1; stars <= kMostStars; ++stars)
        ratePopup_->Find<Button>(fmt::format("star{}", stars)).OnClick(*this, [this, stars] {
            // The number is captured by value, so each button keeps its own after the loop has
            // moved on.
            PressStarButton(stars);
        });
    ratePopup_->Find<Button>("send").OnClick(*this, [this] { PressBtSendContinue(); });
    ratePopup_->SetActions({Guard([this] { PressBtDecline(); })});
}

void PopUpRating::SetDataMessage(std::shared_ptr<RemoteMessageType> message) {
    // A null message is ignored and the earlier data stays, so data_ can be used without a test
    // elsewhere.
    if (!message)
        return;
    data_ = std::move(message);
    ratePopup_->SetTexts({data_->title, ThanksIn(data_->body)});
    // A picture is set only when the message names one and its sprite is present.
    if (!data_->bodyImageLink.empty() && data_->spriteBody)
        ratePopup_->SetPictures({data_->spriteBody});
}

void PopUpRating::TurnTo(Page page) {
    page_ = page;
    // The QML receives the enumerator's number: Stars is 0, Feedback 1 and Thanks 2. Reordering
    // Page would change what it shows.
    ratePopup_->Root().Set("page", static_cast<int>(page));
}

void PopUpRating::PressStarButton(int stars) {
    // Stored before anything is sent, because SendRating reads it. A later press replaces it, so
    // after 2 and then 4 the feedback goes out with 4.
    currentRate_ = stars;
    ratePopup_->Root().Set("stars", stars);
    if (!data_->analyticsCode.empty())
        EventSystem::Raise(&IAnalyticsCallbacks::OnRateUs, data_->analyticsCode, stars);
    if (stars == kMostStars) {
        // Five stars skip the feedback page, so a fixed text takes the place of the player's
        // words.
        SendRating("Not available");
        TurnTo(Page::Thanks);
    } else {
        // Once offered beside the send button, "later" stays there even on the thanks.
        ratePopup_->Root().Set("laterBeside", true);
    }
}

void PopUpRating::PressBtSendContinue() {
    if (page_ == Page::Stars)
        return TurnTo(Page::Feedback);

    if (page_ == Page::Feedback) {
        const std::string feedback = engine::Text::Trim(ratePopup_->Find<engine::Field>("feedback").Text());
        EventSystem::Raise(&IAnalyticsCallbacks::OnRateUs, data_->id, currentRate_);
        // Text of nothing but blanks is empty after trimming and is sent as "Empty".
        SendRating(feedback.empty() ? "Empty" : feedback);
    } else {
        CLog::Log("Game", "OPEN STORE FOR RATING");
        platform::OpenAddress(WebLinkContainer::BuiltIn().GetStorePageLink(Edition::Current().Segment()));
    }
    ClosePopUp();
}

void PopUpRating::PressBtDecline() {
    // Zero stars mark a refusal in the analytics, as the star buttons begin at 1.
    EventSystem::Raise(&IAnalyticsCallbacks::OnRateUs, data_->id, 0);
    ClosePopUp();
}

void PopUpRating::SendRating(const std::string& feedback) const {
    // Without the backend component the rating is dropped and the popup carries on.
    if (auto* backend = FindBackendComponent<BackendDataManipulator>()) {
        backend->SaveRatingOnServer(currentRate_);
        backend->SendMailRating(currentRate_, feedback);
    }
}

void PopUpRating::ClosePopUp() {
    // The message is shared, so its other holders also see that it is no longer showing.
    data_->isShowing = false;
    ratePopup_->Hide();
}
