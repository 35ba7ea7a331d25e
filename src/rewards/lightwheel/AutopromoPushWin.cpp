#include "rewards/lightwheel/AutopromoPushWin.h"

#include "foundation/events/EventSystem.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "ui/topbar/TopBar.h"

void AutopromoPushWin::GotoPushWin() {
    if (!PushWinHome::Current())
        return;
    EventSystem::Subscribe(this, EventSystem::ESubscribeMode::Single);
    TopBar::Instance()->ShowLoader(true, "Unavailable_Action");
    EventSystem::Raise(&IBackendDataRequest::OnBackendDataRequest);
}

void AutopromoPushWin::OnDataLoaded() {
    EventSystem::Unsubscribe(this);
    if (PushWinHome* home = PushWinHome::Current())
        home->BackendDataLoadedForPushWin();
    TopBar::Instance()->ShowLoader(false);
}
