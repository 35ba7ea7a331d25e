#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

/// Drives the chest of one day of the prize calendar: DailyRewardChest.qml, or any `Motion` with the animations
/// "Open", "Idle", "IdleActive", "Collect" and "Close". The last trigger that stands at the end of a frame plays.
class DailyRewardAnimatorController : public engine::Component {
public:
    /// `holdsCurrentReward` says whether the chest's day is today.
    DailyRewardAnimatorController(engine::Animator animator, std::function<bool()> holdsCurrentReward)
        : animator_(std::move(animator)), holdsCurrentReward_(std::move(holdsCurrentReward)) {}

    void Open() { triggers_.emplace_back("Open"); }
    void Idle();
    void Collect() { triggers_.emplace_back("Collect"); }
    void Close() { triggers_.emplace_back("Close"); }
    /// Takes back this frame's `Idle` and `Close`.
    void ResetTrigger();

protected:
    void LateUpdate() override;

private:
    engine::Animator animator_;
    std::function<bool()> holdsCurrentReward_;
    std::vector<std::string_view> triggers_;
};
