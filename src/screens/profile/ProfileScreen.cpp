/*
 * Shows the player's picture, statistics and name, and refreshes them on each entry. BuildPanel
 * creates the statistics panel from the QML that the edition names, and AwakeScreen adds the
 * avatar. EnterScreen uses both, so both must have run before it. Later changes of the name arrive
 * as events.
 */
#include "screens/profile/ProfileScreen.h"

#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "rewards/lightwheel/HomePagePushWinTimerHandler.h"
#include "screens/home/HomePageScreen.h"
#include "screens/profile/ProfileInfoPanel.h"
#include "ui/player/AvatarDisplay.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

ProfileScreen::ProfileScreen()
    : Subscribed("screens/profile/ProfileScreen.qml",
                 TopBarItemsVisibility{.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}) {
}

void ProfileScreen::BuildPanel(std::string_view qmlFile) {
    infoPanel_ = Add<ProfileInfoPanel>(Find("containerInfoPanel").Create(qmlFile), View());
}

void ProfileScreen::AwakeScreen() {
    avatar_ = Add<AvatarDisplay>(Find("player"));
}

void ProfileScreen::EnterScreen() {
    ViewBase::EnterScreen();
    TopBar::Instance()->SetupBack(true);
    avatar_->UpdateValues();
    infoPanel_->UpdateData();
    OnUpdateUsername(GlobalsManager::Settings().UserName());
}

void ProfileScreen::OnUpdateUsername(const std::string& username) {
    Find<engine::Label>("name").SetText(username);
}

void ProfileScreen::OnUpdateUsernameChangedCounter(int /*count*/) {
    Find("nickname").SetVisible(true);
}

void ProfileScreen::OnConnectionStatusChanging(bool isConnecting) {
    const auto* home = UIViewExtensions::GetView<HomePageScreen>();
    // Without a home page, or without the handler on it, there is no subscription to renew.
    auto* timerHandler = home ? home->Object().Get<HomePagePushWinTimerHandler>() : nullptr;
    if (isConnecting && timerHandler)
        timerHandler->RenewEventSystemSubscription();
    CLog::Log("Daily Rewards", "Reset transition after login changing.");
    // Cleared whether connecting begins or ends, while the renewal above needs isConnecting to be
    // true.
    UIViewExtensions::GetViewModel<HomepageViewModel>().transitionDailyPrizeDelay = false;
}
