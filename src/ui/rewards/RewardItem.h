#pragma once

#include "ui/ItemComponent.h"

class CounterAnimator;

/// One row of a list of rewards: an icon and an amount, which a multiplier counts up. Another root than its own must
/// hold "image", "label" and "multiplier".
class RewardItem : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "ui/rewards/RewardItem.qml";
    /// How every result view writes experience won; "{0}" is the amount.
    static constexpr std::string_view kExperienceText = "+{0}XP";

    static std::string ExperienceText(int amount);

    using ItemComponent::ItemComponent;

    /// The message is markup.
    void Setup(const engine::Picture& picture, std::string_view message, engine::Color textColor, std::string rewardKey,
               int value);
    /// Hides the multiplier's mark.
    void SetType(std::string rewardKey, int value);
    void ShowMultiplier(int multiplierValue);

protected:
    void Awake() override;

private:
    engine::Weak<CounterAnimator> counter_;
    std::string rewardType_;
    int originalValue_ = 0;
};
