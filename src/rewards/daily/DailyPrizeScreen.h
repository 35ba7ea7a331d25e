#pragma once

#include "backend/contract/events/RewardEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

class CalendarUnitController;

/// The calendar of daily prizes. It opens itself when a calendar arrives whose prize for today is still to be taken.
/// The backend layer credits the prize; this view only shows it.
class DailyPrizeScreen : public Subscribed<ViewBase>, public IDailyRewardsResponseCallbacks {
public:
    DailyPrizeScreen();

    void LeaveScreen() override { CancelInvoke(); }
    void RedeemReward();

    void OnDataResponse(bool isDataLoaded, const std::shared_ptr<DailyRewardsData>& calendar) override;
    void OnRedeemResponse(bool isRedeemed, const std::shared_ptr<CurrentRewardData>& prize) override;

protected:
    void AwakeScreen() override;

private:
    void ShowCalendar(const std::shared_ptr<DailyRewardsData>& calendar, int today);
    void SetCanRedeem(bool canRedeem);
    void PlayRedeemEffect(const std::string& currency);
    void Close();

    engine::Weak<CalendarUnitController> unitController_;
};
