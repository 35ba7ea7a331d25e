/*
 * Runs one rewarded video request at a time through the states `Idle`, `Loading` and `Showing`.
 * `Request` stores the callback and arms a timer, then shows a ready video or loads one first. The
 * advert's events move the request on, until `Finish` returns it to `Idle` from either a closed
 * video or `GiveUp`. The callback is emptied when used, so whichever of the reward and the end
 * comes first gives the answer.
 */
#include "services/ads/RewardedVideos.h"

#include "foundation/events/ConnectionEvents.h"
#include "foundation/text/Lang.h"
#include "services/ads/AdsLog.h"
#include "ui/popups/DirectPopup.h"
#include "ui/topbar/TopBar.h"

using platform::AdError;

namespace {

// Two failed displays are each followed by a new load; the third gives up, so a request makes at
// most three attempts.
constexpr int kDisplayRetries = 2;
/// Ends before the caller's loader does, so that no video starts after the player has been told there is none.
constexpr float kPatience = TopBar::kLoaderTimeout / 2;
// Names the timer, so `CancelInvoke` must be given this same text to stop it.
constexpr const char* kGiveUp = "GiveUp";

} // namespace

RewardedVideos::RewardedVideos(platform::AdNetwork& network, const std::string& unitId)
    : ad_(network.CreateAd(platform::AdFormat::Rewarded, unitId)) {
    ad_->loaded.Connect(*this, [this] { OnLoaded(); });
    ad_->loadFailed.Connect(*this, [this](const AdError& error) { OnLoadFailed(error); });
    ad_->displayed.Connect(*this, [this] { OnDisplayed(); });
    ad_->displayFailed.Connect(*this, [this](const AdError& error) { OnDisplayFailed(error); });
    // Only answers the caller. The state stays as it is until the video closes, so a new request
    // made from the callback is still refused.
    ad_->rewarded.Connect(*this, [this](const std::string& name, int amount) {
        LogAds("RewardedVideoAdRewardedEvent event received for {} {}", name, amount);
        Answer(name, amount);
    });
    ad_->closed.Connect(*this, [this] { OnClosed(); });
    ad_->Load();
}

void RewardedVideos::Request(const std::string& placement, AdsManager::RewardCallback onReward) {
    if (state_ != State::Idle) {
        if (onReward)
            InvokeUnscaled("Refuse", 0, [onReward] { onReward("", 0); });
        return;
    }

    LogAds("RewardedVideo Show command received");
    // Set before `Load`, because `OnLoaded` and `OnLoadFailed` act on a request only in this
    // state. A load already begun by the constructor or by `OnClosed` can serve the request too.
    state_ = State::Loading;
    placement_ = placement;
    onReward_ = std::move(onReward);
    failedDisplays_ = 0;
    // Covers loading and all retries together, as a retry does not arm it again; `OnDisplayed` or
    // `Finish` cancels it.
    InvokeUnscaled(kGiveUp, kPatience, [this] { GiveUp(); });
    EventSystem::Raise(&IAdsInterstitialStatus::InterstitialOpened);
    if (ad_->IsReady())
        Show();
    else
        ad_->Load();
}

void RewardedVideos::Show() {
    state_ = State::Showing;
    ad_->Show(placement_);
}

void RewardedVideos::OnLoaded() {
    LogAds("RewardedVideoOnAdReadyEvent event received");
    if (state_ == State::Loading)
        Show();
}

void RewardedVideos::OnLoadFailed(const AdError& error) {
    LogAds("RewardedVideoOnAdLoadFailedEvent event received {}, {}", error.code, error.message);
    if (state_ == State::Loading)
        GiveUp();
}

void RewardedVideos::OnDisplayed() {
    LogAds("RewardedVideoAdOpenedEvent event received");
    CancelInvoke(kGiveUp);
    // The player may stay on the video for as long as they like.
    if (const auto bar = TopBar::Instance())
        bar->DisableLoaderPopup();
}

void RewardedVideos::OnDisplayFailed(const AdError& error) {
    if (state_ != State::Showing)
        return;
    // The count goes up inside the log call's arguments, so the retry limit depends on this call
    // staying here.
    LogAds("RewardedVideoAdShowFailedEvent event received with message: {} - {} (retry {})", error.code, error.message,
           ++failedDisplays_);
    if (failedDisplays_ > kDisplayRetries)
        return GiveUp();
    state_ = State::Loading;
    ad_->Load();
}

void RewardedVideos::OnClosed() {
    LogAds("RewardedVideoAdClosedEvent event received");
    Finish();
    ad_->Load();
}

void RewardedVideos::GiveUp() {
    // Answers the caller before the popup appears, which lets `ButtonActionOnVideoReward` take its
    // loader down first.
    Finish();
    DirectPopup::Show(
        DirectPopup::Type::Singlebutton,
        {Lang::_L("HEADER_LOST"), Lang::_L("Unavailable_Video") + "\n" + Lang::_L("Try_Again_Later"), Lang::_L("OK")});
}

void RewardedVideos::Finish() {
    // The request is fully wound up before the answer goes out, so the callback may call `Request`
    // again and be accepted.
    state_ = State::Idle;
    CancelInvoke(kGiveUp);
    EventSystem::Raise(&IAdsInterstitialStatus::InterstitialClosed);
    Answer("", 0);
}

void RewardedVideos::Answer(const std::string& name, int amount) {
    // Cleared before the call, so a callback stored by a new request from inside `onReward` is not
    // wiped afterwards.
    if (const auto onReward = std::exchange(onReward_, nullptr))
        onReward(name, amount);
}
