#pragma once

#include "engine/core/Routine.h"
#include "rewards/daily/CalendarUnit.h"

struct DailyRewardsData;

/// The cells of the prize calendar, named "day0" and so on below its root.
class CalendarUnitController : public ItemComponent {
public:
    static constexpr int kDays = 7;

    using ItemComponent::ItemComponent;

    /// There is a cell for each of its days, and `today` is one of them.
    static bool Fits(const DailyRewardsData& calendar, int today);

    /// The calendar must fit.
    void Init(const DailyRewardsData& calendar, int today);
    CalendarUnit& GetCurrentUnit() const { return *calendarUnits_.at(dailyIndex_); }

    /// Opens the cells one after the other, and then lets them idle.
    void OpenAnimationDelayed();
    void RedeemAnimation() const;
    void CloseAnimation() const;

protected:
    void Awake() override;

private:
    engine::Routine OpenInTurn();

    std::vector<engine::Weak<CalendarUnit>> calendarUnits_;
    std::size_t dailyIndex_ = 0;
};
