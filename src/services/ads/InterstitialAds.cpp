/*
 * Shows an interstitial at once or remembers its placement until a load succeeds.
 * `waitingPlacement_` links the two halves: `LoadAndShow` fills it, and `OnLoaded` takes it out
 * and shows the advert. Closing an advert starts the next load, but the constructor loads nothing,
 * so the first load comes from a caller. The handlers hold `this`, so the object must stay where
 * it was built.
 */
#include "services/ads/InterstitialAds.h"

#include "foundation/events/ConnectionEvents.h"
#include "foundation/events/EventSystem.h"
#include "services/ads/AdsLog.h"

using platform::AdError;

InterstitialAds::InterstitialAds(platform::AdNetwork& network, const std::string& unitId)
    : network_(network), ad_(network.CreateAd(platform::AdFormat::Interstitial, unitId)) {
    ad_->loaded.Connect(*ad_, [this] { OnLoaded(); });
    ad_->loadFailed.Connect(*ad_, [this](const AdError& error) { OnFailed("InterstitialAdLoadFailedEvent", error); });
    ad_->displayed.Connect(*ad_, [] { LogAds("InterstitialAdOpenedEvent event received"); });
    ad_->displayFailed.Connect(*ad_,
                               [this](const AdError& error) { OnFailed("InterstitialAdShowFailedEvent", error); });
    ad_->closed.Connect(*ad_, [this] {
        EventSystem::Raise(&IAdsInterstitialStatus::InterstitialClosed);
        Load();
    });
}

void InterstitialAds::Show(const std::string& placement) {
    if (!ad_->IsReady() || network_.IsCapped(placement))
        return LoadAndShow(placement);
    EventSystem::Raise(&IAdsInterstitialStatus::InterstitialOpened);
    ad_->Show(placement);
}

void InterstitialAds::LoadAndShow(const std::string& placement) {
    waitingPlacement_ = placement;
    ad_->Load();
}

void InterstitialAds::Load() {
    waitingPlacement_.reset();
    ad_->Load();
}

void InterstitialAds::OnLoaded() {
    // Emptied as it is read, so one request gives one showing, and a load that nobody waits for
    // just leaves the advert ready.
    if (const auto placement = std::exchange(waitingPlacement_, std::nullopt))
        ad_->Show(*placement);
}

void InterstitialAds::OnFailed(const char* event, const AdError& error) {
    // A failure ends the waiting request, so a later successful load does not bring up an advert
    // that was asked for long ago.
    waitingPlacement_.reset();
    LogAds("{} {}, {}", event, error.code, error.message);
    EventSystem::Raise(&IAdsInterstitialStatus::InterstitialClosed);
}
