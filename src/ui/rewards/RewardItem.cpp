#include "ui/rewards/RewardItem.h"

#include "foundation/log/CLog.h"
#include "ui/rewards/CounterAnimator.h"

#include <algorithm>
#include <climits>

void RewardItem::Awake() {
    counter_ = Object().Add<CounterAnimator>(Find<engine::Label>("label"));
}

void RewardItem::Setup(const engine::Picture& picture, std::string_view message, engine::Color textColor,
                       std::string rewardKey, int value) {
    Find<engine::Image>("image").SetPicture(picture);
    Find<engine::Label>("label").SetMarkup(message);
    Find("label").Set("color", textColor);
    SetType(std::move(rewardKey), value);
}

void RewardItem::SetType(std::string rewardKey, int value) {
    rewardType_ = std::move(rewardKey);
    originalValue_ = value;
    counter_->Stop();
    Find("multiplier").SetVisible(false);
}

void RewardItem::ShowMultiplier(int multiplierValue) {
    CLog::Log("Game", fmt::format("Multiplier : {}, {}", rewardType_, originalValue_));
    const auto mark = Find<engine::Label>("multiplier");
    mark.SetText(fmt::format("×{}", multiplierValue));
    mark.SetVisible(true);

    const bool isExperience = rewardType_ == "xp";
    const auto total = std::clamp<long long>(1LL * multiplierValue * originalValue_, INT_MIN, INT_MAX);
    counter_->Setup(originalValue_, static_cast<int>(total), isExperience ? "xp" : "", isExperience ? "+" : "");
    counter_->StartAnimationCoinsCounter();
}
