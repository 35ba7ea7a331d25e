/*
 * Starts the advert network and passes each request for a banner, an interstitial or a rewarded
 * video to the object that handles it. Init leads to InitializeAds, and the network's answer leads
 * to InitAdsSource, which creates the interstitial and video objects and sets initCompleted_.
 * Until that flag is set, requests to show or load an advert do nothing. Banners and interstitials
 * must also pass AdsEnabled, while videos need only the flag and a placement that is not capped.
 */
#include "services/ads/AdsManager.h"

#include "backend/contract/records/AccountDetailsData.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"
#include "services/ads/AdsLog.h"
#include "services/ads/InterstitialAds.h"
#include "services/ads/RewardedVideos.h"

using platform::AdFormat;

AdsManager::AdsManager(platform::AdNetwork& network, AdsManagerTable unitSettings)
    : network_(network), unitSettings_(std::move(unitSettings)) {}

AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
    engine::Scene::KeepAcrossLoads(Object());
}

void AdsManager::OnApplicationPause(bool paused) {
    network_.SetPaused(paused);
}

void AdsManager::Init() {
    LogAds("Initializing IronSource...");
    InitializeAds();
    // A full reload takes away the view that asked for the banner.
    DestroyBanner();
    WonCounter = 0;
    LooseCounter = 0;
}

void AdsManager::InitializeAds() {
    // Init may run again after a full reload, but the network is started once.
    if (Instance)
        return;
    LogAds("Initializing Ads...");
    network_.Initialise(engine::Resources::Setting("ADS_APP_KEY"), CONSENT == 1, Guard([this](bool started) {
                            if (started)
                                InitAdsSource();
                            else
                                LogAds("Failed init LevelPlay");
                        }));
    // Set without waiting for the network's answer, so Instance alone does not mean that adverts
    // can run; initCompleted_ does.
    Instance = this;
}

void AdsManager::InitAdsSource() {
    interstitials_ = std::make_unique<InterstitialAds>(network_, unitSettings_.GetAdUnitId("Interstitial"));
    videos_ = std::make_unique<RewardedVideos>(network_, unitSettings_.GetAdUnitId("Rewarded"));
    // Set after both objects exist, because other methods use them with this flag as their only
    // check. PrepareInterstitial below needs it set as well.
    initCompleted_ = true;
    LogAds("IronSource init completed");
    PrepareInterstitial();
}

bool AdsManager::AdsEnabled(std::string_view location) const {
    bool showableCMP = true;
    // Required by the signature; the consent result is not used here.
    const bool timeline = CheckTimeline(location, showableCMP);
    const AccountDetailsData* account = CUser::accountData.get();
    if (!initCompleted_ || !account) {
        LogAds("Enabled conditions = initCompleted: {}, accountData: {}, {}", FlagText(initCompleted_),
               account ? "AccountDetailsData" : "", location);
        return false;
    }

    const bool onboarding = GlobalsManager::Settings().OnboardingData.IsOnboarding();
    LogAds("Enabled conditions = NoAds: {}, ForceRemove: {}, isOnBoarding: {}, TimeLine: {}",
           FlagText(account->NoAdsEnabled), account->NoAdsForceRemove, FlagText(onboarding), FlagText(timeline));
    // All four must hold: no NoAds, a ForceRemove of exactly 0, onboarding over and a timeline
    // that allows the location.
    return !account->NoAdsEnabled && account->NoAdsForceRemove == 0 && !onboarding && timeline;
}

void AdsManager::CreateBanner() {
    bannerAd_ = network_.CreateAd(AdFormat::Banner, unitSettings_.GetAdUnitId("Banner"));
    bannerAd_->loaded.Connect(*this, [] { LogAds("******** BannerAdLoadedEvent ********"); });
    bannerAd_->loadFailed.Connect(*this, [](const platform::AdError& error) {
        LogAds("******** BannerAdLoadFailedEvent ******** {}, {}", error.code, error.message);
    });
}

void AdsManager::ShowBanner(std::string_view bannerName) {
    if (!AdsEnabled(kBanner))
        return;
    LogAds("ShowBanner {}", bannerName);
    // One banner object is kept and loaded again on later calls, until DestroyBanner drops it.
    if (!bannerAd_)
        CreateBanner();
    bannerAd_->Load();
}

void AdsManager::DestroyBanner() {
    bannerAd_.reset();
}

void AdsManager::ShowInterstitial(const std::string& intName) {
    if (AdsEnabled(kInterstitial))
        interstitials_->Show(intName);
}

void AdsManager::PreloadInterstitial(bool checkSplash) {
    if (!AdsEnabled(kInterstitial))
        return;
    // CheckSplashInterstital moves a stored counter, so it is asked only when the caller wants a
    // splash check and adverts are enabled.
    if (checkSplash && CheckSplashInterstital())
        interstitials_->LoadAndShow(PLCM_INTERSTITIAL_SPLASH);
    else
        interstitials_->Load();
}

// Loads without asking the account or the timeline; ShowInterstitial asks them before anything is
// shown.
void AdsManager::PrepareInterstitial() {
    if (initCompleted_)
        interstitials_->Load();
}

void AdsManager::showVideoReward(const std::string& rewardName, RewardCallback OnReward) {
    // AdsEnabled is not asked, so a player without adverts can still choose a video for its
    // reward.
    if (initCompleted_ && !network_.IsCapped(rewardName))
        videos_->Request(rewardName, std::move(OnReward));
}
