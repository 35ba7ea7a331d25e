#pragma once

#include "cardtable/match/MatchAdverts.h"
#include "engine/scene/Component.h"
#include "services/ads/AdsManagerTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Ad;
class AdNetwork;
} // namespace platform
class InterstitialAds;
class RewardedVideos;

/// The app's one way to advertising: the bottom banner, interstitials and rewarded videos. It decides for each request
/// whether an advert may show, by the account and by the timeline in `CGlobals::ADS_TIMELINE`.
///
///     if (AdsManager::Instance)
///         AdsManager::Instance->ShowBanner(AdsManager::PLCM_BANNER);
class AdsManager : public engine::Component, public MatchAdverts {
public:
    /// An empty name or an amount of 0 means no reward.
    using RewardCallback = std::function<void(const std::string& name, int amount)>;

    static constexpr const char* PLCM_BANNER = "BannerPortrait";
    static constexpr const char* PLCM_INTERSTITIAL = "EndGame";
    static constexpr const char* PLCM_INTERSTITIAL_SPLASH = "Splash";
    static constexpr const char* PLCM_PUSHWIN = "LuckyWheel";
    static constexpr const char* PLCM_MULTIPLIER = "MultiplierX2";
    static constexpr const char* PLCM_MULTIPLAYER = "Multiplayer";
    static constexpr const char* PLCM_FREEPRODUCT = "shop-free-spot";

    static constexpr const char* KEY_SESSION_FROM_INSTALLATION = "sessionFromInstallation";
    static constexpr const char* KEY_COUNTER_SESSION_SPLASH = "counterSessionSplash";

    /// The locations that the timeline is asked about.
    static constexpr const char* kInterstitial = "int";
    static constexpr const char* kBanner = "bnr";
    static constexpr const char* kConsentNotice = "cmp";

    /// Empty until the consent step has started the manager; it then lasts for the run, full reloads included.
    static inline engine::Weak<AdsManager> Instance;
    /// 1 when the player has consented to personalised adverts.
    static inline int CONSENT = 1;
    /// Starts of the app since it was installed, 1 on the first.
    static inline int sessionFromInstallation = 0;

    /// Make one in a run, on an object of its own, which then outlives the scene.
    explicit AdsManager(platform::AdNetwork& network, AdsManagerTable unitSettings = AdsManagerTable::BuiltIn());
    ~AdsManager() override;

    /// Starts the advert network, once in a run, and resets the counts of won and lost matches.
    void Init();

    // The timeline's rules

    /// Whether the timeline allows that location now. `showableCMP` is set only by a "cmp" frame.
    static bool CheckTimeline(std::string_view location, bool& showableCMP);
    /// Applies the document's splash and counter settings. The first document read in a run stays in force.
    static void UpdateRemoteConfig(std::string_view jsonString);
    /// Whether the splash, rematch or end-of-match interstitial is due. Each call counts.
    static bool CheckSplashInterstital();
    static bool CheckWonLastMatch();
    static bool CheckOnEnd();

    bool AdsEnabled(std::string_view location) const;

    // Adverts

    void ShowBanner(std::string_view bannerName);
    void DestroyBanner() override;

    /// Shows an interstitial at that placement, now or as soon as one has loaded.
    void ShowInterstitial(const std::string& intName);
    void PreloadInterstitial(bool checkSplash);
    void PrepareInterstitial();

    /// Plays a video and answers once, on a later frame: with its reward, or with none when it was skipped or failed.
    /// The player is told of a failure here. Show the top bar's loader with the key "Unavailable_Video" first and hide
    /// it on any answer: none comes when the network has not started or the placement is capped. Pass the callback
    /// through its owner's `Guard`.
    void showVideoReward(const std::string& rewardName, RewardCallback OnReward);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitializeAds();
    void InitAdsSource();
    void CreateBanner();

    platform::AdNetwork& network_;
    AdsManagerTable unitSettings_;
    bool initCompleted_ = false;
    std::unique_ptr<platform::Ad> bannerAd_;
    std::unique_ptr<InterstitialAds> interstitials_;
    std::unique_ptr<RewardedVideos> videos_;
};
