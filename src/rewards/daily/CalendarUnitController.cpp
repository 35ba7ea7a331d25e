/*
 * Spreads a reward calendar over a fixed row of cells and drives their animations together. Awake
 * collects the cells, Init fills them and remembers today's, and the animation calls then rely on
 * that.
 */
#include "rewards/daily/CalendarUnitController.h"

#include "backend/contract/records/RewardData.h"
#include "foundation/util/Util.h"
#include "ui/rewards/DailyRewardAnimatorController.h"
#include "ui/rewards/RewardIconController.h"

namespace {

constexpr float kAnimationDelay = 0.07F;

} // namespace

bool CalendarUnitController::Fits(const DailyRewardsData& calendar, int today) {
    // An empty calendar never fits, as no day is below zero rewards. With five rewards, today may
    // be 0 to 4.
    return std::ssize(calendar.rewards) <= kDays && today >= 0 && today < std::ssize(calendar.rewards);
}

void CalendarUnitController::Awake() {
    for (int day = 0; day < kDays; ++day)
        calendarUnits_.emplace_back(Object().Add<CalendarUnit>(Find("day" + std::to_string(day))));
}

void CalendarUnitController::Init(const DailyRewardsData& calendar, int today) {
    dailyIndex_ = static_cast<std::size_t>(today);
    for (std::size_t index = 0; index < calendarUnits_.size(); ++index) {
        CalendarUnit& unit = *calendarUnits_[index];
        // A calendar shorter than the row hides the cells left over.
        unit.Root().SetVisible(index < calendar.rewards.size());
        if (index >= calendar.rewards.size())
            continue;
        const auto& [currency, amount] = calendar.rewards[index];
        const int day = static_cast<int>(index);
        const RewardIconController::Data look = RewardIconController::BuiltIn().GetData(currency, amount, day);
        // Days count from 0 in the data and from 1 on the screen.
        unit.Init({.number = day + 1,
                   .rewardText = Util::InserThousandInToString(amount),
                   .isPastReward = day < today,
                   .isCurrentReward = day == today,
                   .icon = look.icon,
                   .textColor = look.textColor});
    }
}

void CalendarUnitController::OpenAnimationDelayed() {
    // Stops a run still under way, so that two runs do not open and idle the same cells.
    StopAllRoutines();
    StartRoutine(OpenInTurn());
}

engine::Routine CalendarUnitController::OpenInTurn() {
    for (const auto& unit : calendarUnits_) {
        unit->AnimatorController().ResetTrigger();
        unit->AnimatorController().Open();
        // Seven cells at 0.07 seconds each take about half a second before they all go idle.
        // Hidden cells take their turn as well.
        co_await engine::Seconds(kAnimationDelay);
    }
    for (const auto& unit : calendarUnits_)
        unit->AnimatorController().Idle();
}

void CalendarUnitController::RedeemAnimation() const {
    GetCurrentUnit().AnimatorController().Collect();
}

void CalendarUnitController::CloseAnimation() const {
    for (const auto& unit : calendarUnits_)
        unit->AnimatorController().Close();
}
