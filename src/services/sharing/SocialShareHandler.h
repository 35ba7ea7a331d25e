#pragma once

#include "foundation/events/ShareEvents.h"
#include "foundation/events/Subscribed.h"
#include "platform/share/ShareService.h"

class SocialShareViewComposer;

/// Answers the requests to share: it composes the text and the picture and hands them to the device.
class SocialShareHandler : public SubscribedComponent, public IShareContent {
public:
    /// Gives the address of the app's store page, which a share carries when it has no link of its own.
    using StorePageLink = std::function<std::string()>;

    SocialShareHandler(platform::ShareService& device, StorePageLink storePageLink)
        : device_(device), storePageLink_(std::move(storePageLink)) {}

    void SetData(std::string message, std::string customLink);
    /// Runs once, when the next share has finished.
    void SetCompleteAction(engine::Action onShareComplete) { onShareComplete_ = std::move(onShareComplete); }

    /// Shares the view that was composed last, once the frame has ended.
    void ShareScreenshot();
    void ShareItem(const engine::Picture& picture);
    void ShareItemFacebook(const engine::Picture& picture);
    engine::Picture ScreenshotScreen() const;

    void ShareView(EShareView view) override;
    void Share(const std::string& message, const std::string& link, const engine::Picture& picture) override;
    void ShareReferral(const std::string& message, const std::string& link, const engine::Picture& picture) override;

private:
    SocialShareViewComposer& Composer() const;
    engine::Routine RenderAndShare();
    void OnComposerClosed(platform::ComposerResult result);
    void DoShareCompleteAction();

    platform::ShareService& device_;
    StorePageLink storePageLink_;
    mutable engine::Weak<SocialShareViewComposer> composer_;
    std::string message_;
    std::string link_;
    engine::Action onShareComplete_;
};
