/*
 * Takes the player from the banner to the wheel in two steps: GotoPushWin subscribes and asks for
 * the account, then OnDataLoaded unsubscribes, hands over to the home page and lifts the loader.
 * Nothing is requested without a current home page or while the backend is offline.
 */
#include "rewards/lightwheel/AutopromoPushWin.h"

#include "backend/contract/BackendManager.h"
#include "foundation/events/EventSystem.h"
#include "foundation/text/Lang.h"
#include "rewards/lightwheel/PushWinHome.h"
#include "ui/popups/DirectPopup.h"
#include "ui/topbar/TopBar.h"

void AutopromoPushWin::GotoPushWin() {
    if (!PushWinHome::Current())
        return;
    if (const BackendManager* backend = BackendManager::Current(); !backend || !backend->IsOnline()) {
        DirectPopup::Show(DirectPopup::Type::Singlebutton,
                          {Lang::_L("HEADER_LOST"), Lang::_L("Unavailable_Action"), Lang::_L("OK")});
        return;
    }
    // Subscribing comes before the request, so that an answer raised within that call is heard.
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
