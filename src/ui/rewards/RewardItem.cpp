/*
 * Fills a reward's row and lets a multiplier count its amount up. `Awake` must have run first,
 * because it adds the counter that the other methods use. The type and value stored by `SetType`
 * decide what `ShowMultiplier` later counts from and how it writes the number.
 */
#include "ui/rewards/RewardItem.h"

#include "foundation/log/CLog.h"
#include "ui/rewards/CounterAnimator.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace {

constexpr std::string_view kAmount = "{0}";

} // namespace

std::string RewardItem::ExperienceText(int amount) {
    return fmt::format(fmt::runtime(kExperienceText), amount);
}

void RewardItem::Awake() {
    // The counter writes to the same label as `Setup`, so only one of them may be at work at a
    // time.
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
    // A count still running from an earlier reward would overwrite the new text at its next tick.
    counter_->Stop();
    Find("multiplier").SetVisible(false);
}

void RewardItem::ShowMultiplier(int multiplierValue) {
    CLog::Log("Game", fmt::format("Multiplier : {}, {}", rewardType_, originalValue_));
    const auto mark = Find<engine::Label>("multiplier");
    mark.SetText(fmt::format("×{}", multiplierValue));
    mark.SetVisible(true);

    // `1LL` makes the product a `long long`, so it cannot overflow before the clamp: 3 times
    // 1,000,000,000 becomes `INT_MAX`.
    const auto total = std::clamp<long long>(1LL * multiplierValue * originalValue_, INT_MIN, INT_MAX);
    if (rewardType_ == "xp") {
        // Splits the pattern around the amount into the prefix "+" and the suffix "XP", so that 50
        // times 3 ends as "+150XP", in the form of `ExperienceText`.
        const std::size_t amount = kExperienceText.find(kAmount);
        counter_->Setup(originalValue_, static_cast<int>(total),
                        std::string(kExperienceText.substr(amount + kAmount.size())),
                        std::string(kExperienceText.substr(0, amount)), false);
    } else {
        counter_->Setup(originalValue_, static_cast<int>(total));
    }
    // With a multiplier of 1 both ends are equal and the label keeps its text.
    counter_->StartAnimationCoinsCounter();
}
