/*
 * Carries out share requests through the system's share sheet or the Facebook composer. Requests
 * first store a message and a link, which the later steps read back when they build what the
 * device receives. Composed views are rendered to a picture at the end of the frame and go to the
 * sheet. The Facebook path falls back to that same route when its composer is not available.
 */
#include "services/sharing/SocialShareHandler.h"

#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "services/sharing/SocialShareViewComposer.h"

#include <array>

using platform::ComposerResult;

namespace {

std::string AsJpg(const engine::Picture& picture) {
    return picture ? picture.EncodeJpg() : "";
}

std::string NameOf(ComposerResult result) {
    // The names are picked by the enum's numeric value, so their order must match it. A value past
    // the last name throws.
    constexpr std::array kNames{"Unknown", "NotAvailable", "Cancelled", "Done"};
    return kNames.at(static_cast<std::size_t>(result));
}

} // namespace

SocialShareViewComposer& SocialShareHandler::Composer() const {
    // The share views are built for the first share: nobody sees them, and the start need not wait for them.
    if (!composer_)
        composer_ = Object().CreateChild("SocialShareViews").Add<SocialShareViewComposer>();
    return *composer_;
}

void SocialShareHandler::SetData(std::string message, std::string customLink) {
    message_ = std::move(message);
    // The store page is asked for only when no link is given, and anew each time.
    link_ = customLink.empty() ? storePageLink_() : std::move(customLink);
}

void SocialShareHandler::ShareView(EShareView view) {
    // A view without a text of its own leaves the stored message and link as they were.
    if (const auto message = Composer().ComposeView(view))
        SetData(*message, "");
    ShareScreenshot();
}

void SocialShareHandler::Share(const std::string& message, const std::string& link, const engine::Picture& picture) {
    SetData(message, link);
    ShareItemFacebook(picture);
}

void SocialShareHandler::ShareReferral(const std::string& message, const std::string& link,
                                       const engine::Picture& picture) {
    SetData(message, link);
    ShareItem(picture);
}

void SocialShareHandler::ShareScreenshot() {
    StartRoutine(RenderAndShare());
}

engine::Routine SocialShareHandler::RenderAndShare() {
    // The snapshot waits for the end of the frame in which the view was filled.
    co_await engine::EndOfFrame();
    ShareItem(ScreenshotScreen());
}

engine::Picture SocialShareHandler::ScreenshotScreen() const {
    return Composer().Render();
}

void SocialShareHandler::ShareItem(const engine::Picture& picture) {
    // A web link is already part of the text, so the separate address stays empty. Any other link
    // goes out in both places.
    const bool isWebLink = engine::Text::Contains(link_, "https://");
    device_.ShowSheet({.text = message_ + "\n" + link_, .address = isWebLink ? "" : link_, .jpg = AsJpg(picture)},
                      Guard([this] { DoShareCompleteAction(); }));
}

void SocialShareHandler::ShareItemFacebook(const engine::Picture& picture) {
    device_.ShowFacebookComposer({.address = message_, .jpg = AsJpg(picture)},
                                 Guard([this](ComposerResult result) { OnComposerClosed(result); }));
}

void SocialShareHandler::OnComposerClosed(ComposerResult result) {
    CLog::Log("SocialShare", "Social Share Composer Facebook was closed. Result code: " + NameOf(result));
    // Cancelled and unknown results also count as finished here and run the completion action;
    // only NotAvailable takes the fallback.
    if (result != ComposerResult::NotAvailable) {
        EventSystem::Raise(&IAnalyticsCallbacks::OnSocialShareClick, "FortuneCookieFb");
        return DoShareCompleteAction();
    }
    CLog::Log("SocialShare", "Facebook specific Share not available, fallback to generic share...");
    EventSystem::Raise(&IAnalyticsCallbacks::OnSocialShareClick, "FortuneCookieGeneric");
    // The returned text is ignored because the fortune cookie view gives none, so the message is
    // set by hand below. The link from the original request stays, and the completion action waits
    // for the share sheet.
    Composer().ComposeView(EShareView::FortuneCookie);
    message_ = Lang::_L("fortune_cookie_share_img");
    ShareScreenshot();
}

void SocialShareHandler::DoShareCompleteAction() {
    // The action is taken out before it runs, so it runs once, and it may set a new action for the
    // next share without losing it.
    if (const engine::Action action = std::exchange(onShareComplete_, {}))
        action();
}
