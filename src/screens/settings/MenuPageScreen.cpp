/*
 * Fills the side menu on entry from the player's globals and settings, and turns its buttons into
 * events or calls on the home page. The home page owns the countdown timer, which this view
 * follows from EnterScreen until LeaveScreen. A click on the wheel starts a request to the
 * backend, whose answer returns through ProcessResponse and is handed to the home page.
 */
#include "screens/settings/MenuPageScreen.h"

#include "foundation/events/ShareEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "screens/home/HomePageScreen.h"
#include "screens/profile/GameStyleDisplay.h"
#include "screens/settings/PageRequests.h"
#include "ui/player/AvatarDisplay.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

namespace {

// May be null, so callers test the result before using it.
HomePageScreen* Home() {
    return UIViewExtensions::GetView<HomePageScreen>();
}

// Captures the kind of share by value, so the action can outlive this call.
engine::Action Sharing(EShareView view) {
    return [view] { EventSystem::Raise(&IShareContent::ShareView, view); };
}

} // namespace

MenuPageScreen::MenuPageScreen()
    : Subscribed("screens/settings/MenuPageScreen.qml",
                 TopBarItemsVisibility{.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}) {
}

void MenuPageScreen::AwakeScreen() {
    avatarDisplay_ = Add<AvatarDisplay>(Find("profile"));
    gameStyleDisplay_ = Add<GameStyleDisplay>(Find("gameStyle"));
    OnClick("wheel", [this] { ButtonPushWin(); });
    OnClick("invite", [] {
        if (HomePageScreen* home = Home())
            home->ButtonInviteFriend();
    });
    OnClick("shareLevel", Sharing(EShareView::NewLevel));
    OnClick("shareFrame", Sharing(EShareView::NewFrame));
    OnClick("shareWin", Sharing(EShareView::GameWin));
    OnClick("help", [] { EventSystem::Raise(&IOpenHelpWebsite::OpenHelpWebsite); });
    OnClick("otherGames", [] { EventSystem::Raise(&IOpenOtherGamesPageRequest::OpenOtherGamesPage); });
}

void MenuPageScreen::EnterScreen() {
    ViewBase::EnterScreen();
    const UserGlobals& choices = GlobalsManager::Globals();
    Find<engine::Animator>("pushWinIcon").Play();
    gameStyleDisplay_->SetUp(choices.GameType(), choices.PointsType().image);
    Find("cards").Set("art", choices.CardsType().image);
    SetupData();

    const auto& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
    // Only a won match can be shared; equal scores, such as 60 to 60, leave the button disabled.
    Find<engine::Button>("shareWin").SetInteractable(result.ScorePlayer > result.ScoreFoe);
    Find<engine::Button>("shareFrame").SetInteractable(choices.LatestEarnedFrame() != nullptr);
    // SettingsScreen reads this preset on entry to choose its rows, so settings opened from here
    // show those of the home page.
    UIViewExtensions::GetViewModel<SettingsViewModel>().preset = SettingsPresetType::Homepage;
    FollowGoldCountdown();
}

// Ends the subscription made by FollowGoldCountdown, so that no signal reaches the menu after it
// is left.
void MenuPageScreen::LeaveScreen() {
    if (HomePageScreen* home = Home())
        home->Timer().Unsubscribe(*this);
}

void MenuPageScreen::SetupData() const {
    avatarDisplay_->UpdateValues();
    Find<engine::Label>("greeting")
        .SetText(Lang::_L("Message_Greetings", {"[%username]", GlobalsManager::Settings().DisplayName}));
}

// Shows the remaining time at once rather than waiting for the next tick. A timer that is not
// running leaves the text empty and the countdown off, and is not subscribed to.
void MenuPageScreen::FollowGoldCountdown() {
    HomePageScreen* home = Home();
    const bool isRunning = home && home->Timer().State() == Timer::ETimerState::Running;
    Root().Set("countdown", isRunning ? Util::FormatTimeGame(static_cast<int>(home->Timer().Remaining().count())) : "");
    Root().Set("isCountingDown", isRunning);
    if (isRunning)
        home->Timer().Subscribe(*this, [this](Timer&, const TimerSignalEventArgs& signal) { OnTimerSignal(signal); });
}

void MenuPageScreen::OnTimerSignal(const TimerSignalEventArgs& signal) const {
    using enum Timer::ETimerSignalType;
    // Tick changes only the text, Start also turns the countdown on, and End turns it off but
    // leaves the last text.
    if (signal.Type == Tick || signal.Type == Start)
        Root().Set("countdown", Util::FormatTimeGame(static_cast<int>(signal.Time.count())));
    if (signal.Type == Start || signal.Type == End)
        Root().Set("isCountingDown", signal.Type == Start);
}

void MenuPageScreen::ButtonPushWin() {
    TopBar::Instance()->ShowLoader(true, "Unavailable_Action");
    // Set before the request is raised, so that an answer arriving during the call is still
    // recognised as ours.
    askedForPushWin_ = true;
    EventSystem::Raise(&IBackendRequestPushWin::RequestPushWinData);
}

void MenuPageScreen::ProcessResponse(const std::shared_ptr<PushWinData>& /*state*/) {
    // Answers are broadcast, so one that this view did not ask for is ignored. The exchange clears
    // the flag as it reads it: after one click the first answer passes and a second does not.
    if (!std::exchange(askedForPushWin_, false))
        return;
    TopBar::Instance()->ShowLoader(false);
    if (HomePageScreen* home = Home())
        home->BackendDataLoadedForPushWin();
}
