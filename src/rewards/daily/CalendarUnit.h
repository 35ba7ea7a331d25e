#pragma once

#include "ui/ItemComponent.h"

class DailyRewardAnimatorController;

/// One day of the prize calendar.
class CalendarUnit : public ItemComponent {
public:
    struct Day {
        int number = 1;
        std::string rewardText;
        bool isPastReward = false;
        bool isCurrentReward = false;
        engine::Picture icon;
        engine::Color textColor;
    };

    using ItemComponent::ItemComponent;

    /// The cell stays folded until it is opened.
    void Init(const Day& day);
    DailyRewardAnimatorController& AnimatorController() const { return *animatorController_; }

protected:
    void Awake() override;

private:
    engine::Weak<DailyRewardAnimatorController> animatorController_;
    bool isCurrentReward_ = false;
};
