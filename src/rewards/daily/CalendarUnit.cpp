/*
 * Fills one calendar cell with its day's number, reward and state, and ties its animator to
 * whether it is today's.
 */
#include "rewards/daily/CalendarUnit.h"

#include "foundation/text/Lang.h"
#include "ui/rewards/DailyRewardAnimatorController.h"

void CalendarUnit::Awake() {
    // The animator asks through this callback instead of taking a copy, so it sees the value that
    // a later Init sets.
    animatorController_ =
        Object().Add<DailyRewardAnimatorController>(Root().As<engine::Animator>(), [this] { return isCurrentReward_; });
}

void CalendarUnit::Init(const Day& day) {
    isCurrentReward_ = day.isCurrentReward;
    Find<engine::Label>("day").SetText(Lang::_L("TEXT_DAY", {"[%day]", day.number}));
    Find<engine::Label>("amount").SetText(day.rewardText);
    Find("amount").Set("color", day.textColor);
    if (day.icon)
        Find<engine::Image>("icon").SetPicture(day.icon);
    Root().Set("ticked", day.isPastReward);
    Root().Set("obscured", day.isPastReward);
    Root().Set("glowing", day.isCurrentReward);
    Root().Set("open", false);
}
