/*
 * Waits for one account load, then starts or stops the home page's gold countdown, depending on
 * whether the gold wheel is on offer or owed.
 */
#include "rewards/lightwheel/HomePagePushWinTimerHandler.h"

#include "foundation/events/EventSystem.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "rewards/lightwheel/PushWinScreen.h"

void HomePagePushWinTimerHandler::RenewEventSystemSubscription() {
    EventSystem::Subscribe(this, EventSystem::ESubscribeMode::Single);
}

void HomePagePushWinTimerHandler::OnDataLoaded() {
    // Later loads are ignored until RenewEventSystemSubscription is called again.
    EventSystem::Unsubscribe(this);
    PushWinHome* home = PushWinHome::Current();
    if (!home)
        return;
    if (PushWinScreen::CheckIsPremium())
        home->StartPushWinGoldTimer();
    else
        home->StopPushWinGoldTimer();
}
