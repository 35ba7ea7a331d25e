#pragma once

#include "platform/adverts/AdNetwork.h"
#include "services/ads/AdsManager.h"

/// Keeps a rewarded video loaded for `AdsManager`, and sees each request through to its one answer.
class RewardedVideos : public engine::Owner {
public:
    RewardedVideos(platform::AdNetwork& network, const std::string& unitId);

    /// While another request is under way, the new one is answered with no reward.
    void Request(const std::string& placement, AdsManager::RewardCallback onReward);

private:
    enum class State { Idle, Loading, Showing };

    void Show();
    void OnLoaded();
    void OnLoadFailed(const platform::AdError& error);
    void OnDisplayed();
    void OnDisplayFailed(const platform::AdError& error);
    void OnClosed();
    void GiveUp();
    void Finish();
    void Answer(const std::string& name, int amount);

    std::unique_ptr<platform::Ad> ad_;
    State state_ = State::Idle;
    std::string placement_;
    /// Empty once the request has been answered.
    AdsManager::RewardCallback onReward_;
    int failedDisplays_ = 0;
};
