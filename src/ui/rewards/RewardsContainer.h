#pragma once

#include "ui/player/AvatarDisplay.h"
#include "ui/rewards/RewardItem.h"

/// The result view's board of rewards: the player's progress, the experience won and a row for each other reward.
class RewardsContainer : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "ui/rewards/RewardsContainer.qml";

    using ItemComponent::ItemComponent;

    /// The parent for further `RewardItem`s.
    engine::Item Container() const { return Find("container"); }
    /// The row of the experience, and its two parts.
    RewardItem& ExperienceRow() const { return *experience_; }
    engine::Label ExperienceGained() const { return experience_->Find<engine::Label>("label"); }
    engine::Item IconExperience() const { return experience_->Find("image"); }
    ::AvatarDisplay& AvatarDisplay() const { return *avatarDisplay_; }

protected:
    void Awake() override;

private:
    engine::Weak<RewardItem> experience_;
    engine::Weak<::AvatarDisplay> avatarDisplay_;
};
