#pragma once

#include "ui/ItemComponent.h"

/// A button that runs its owner's action at once while unlocked, and after a rewarded video while locked. Its item is a
/// VideoButton.qml, and it binds the press itself.
class ButtonActionOnVideoReward : public ItemComponent {
public:
    /// Receives the name of the video's reward, empty when none was watched, and gives the amount that it grants.
    using RewardAction = std::function<int(const std::string& adName)>;

    using ItemComponent::ItemComponent;

    /// `adType` is one of `AdsManager`'s placements.
    void SetUp(RewardAction onVideoRewardWatched, bool isUnlocked, std::string adType);
    /// A watched video unlocks the button until its owner locks it again.
    void Unlock(bool isUnlocked);
    void Enable(bool enable);
    bool IsEnabled() const;
    void Interact();

    /// The outcome of a video.
    void TriggerRewardWatched(const std::string& adName, int reward);
    /// Unlocks and runs the action.
    void TriggerRewardWatched(const std::string& adName, bool sendAnalytics);
    /// Shows that look without changing the state.
    void TestVisuals(bool isUnlocked);

protected:
    void Awake() override;

private:
    void SendAnalyticsData(int reward) const;

    RewardAction onVideoRewardWatched_;
    std::string adType_;
    bool isUnlocked_ = false;
};
