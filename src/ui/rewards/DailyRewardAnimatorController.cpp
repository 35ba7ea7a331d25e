/*
 * Collects the names of animations during a frame, then stops what runs and plays only the last
 * one.
 */
#include "ui/rewards/DailyRewardAnimatorController.h"

void DailyRewardAnimatorController::Idle() {
    triggers_.emplace_back(holdsCurrentReward_ && holdsCurrentReward_() ? "IdleActive" : "Idle");
}

void DailyRewardAnimatorController::ResetTrigger() {
    std::erase_if(triggers_, [](std::string_view name) { return name != "Open" && name != "Collect"; });
}

void DailyRewardAnimatorController::LateUpdate() {
    if (triggers_.empty())
        return;
    animator_.StopAll();
    // The exchange empties the list, so the next frame starts without old triggers.
    animator_.Trigger(std::exchange(triggers_, {}).back());
}
