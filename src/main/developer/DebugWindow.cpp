/*
 * Fills a hidden panel with buttons that change debug flags, raise events or call into services
 * and screens. Awake binds only the tab; the first EnableWindow runs Setup, which adds each button
 * through AddButton. An operation receives the button that was clicked, so it can write its result
 * there. The flags live in GlobalsManager::Debug(), not in the window, which remembers only
 * whether its buttons have been built.
 */
#include "main/developer/DebugWindow.h"

#include "app/accounts/FacebookHandler.h"
#include "app/connection/GameReloader.h"
#include "backend/contract/events/ProfileEvents.h"
#include "engine/io/Resources.h"
#include "engine/system/Localization.h"
#include "engine/system/Screen.h"
#include "foundation/events/DebugEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "screens/home/HomePageScreen.h"
#include "screens/shop/ShopScreen.h"
#include "services/notifications/NotificationScheduler.h"
#include "ui/popups/DirectPopup.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/UIViewExtensions.h"

#include <fmt/format.h>

using engine::Button;

namespace {

// Three endings are made of these two scores, the player's first: 11 to 4 wins, 4 to 11 loses and
// 4 to 4 draws.
constexpr int kWinningScore = 11;
constexpr int kLosingScore = 4;
// Begins with a line break so that it stands below the state when Toggle appends it.
constexpr const char* kNeedsRestart = "\n(You need to restart the App)";

/// "GameWin" as "Game Win".
std::string SplitIntoWords(std::string_view name) {
    // A capital gets a space before it unless it is the first letter, so "LogoutFacebookApi"
    // becomes "Logout Facebook Api". Neighbouring capitals are split too: "ABC" would give "A B
    // C".
    std::string words;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !words.empty())
            words += ' ';
        words += letter;
    }
    return words;
}

/// Flips the flag, and writes its new state on the button.
auto Toggle(bool DebugSettings::*flag, const char* name, const char* note = "") {
    // Captures the pointers to the texts, not copies of them, so name and note must outlive the
    // button; string literals and kNeedsRestart do.
    return [=](const Button& button) {
        // The settings are looked up at each click, and the reference makes the flip land in them.
        // Until the first click the button does not tell the state; a flag that was false then
        // reads "Active: True".
        bool& value = GlobalsManager::Debug().*flag;
        value = !value;
        button.SetText(fmt::format("{} Active: {}{}", name, value ? "True" : "False", note));
    };
}

auto FlyIn(TopBar::AttractorType currency) {
    return [currency](const Button& button) { TopBar::Instance()->PlayCurrencyAttractor(currency, button); };
}

template <class Screen>
auto OnScreen(void (Screen::*operation)()) {
    // Screen is deduced from the method pointer. A method inherited from a base class would give
    // the base, and GetView would then look for that type instead.
    return [operation](const Button&) {
        // The view is looked up at the click, not when the button is made. If there is none, the
        // click does nothing.
        if (auto* screen = UIViewExtensions::GetView<Screen>())
            (screen->*operation)();
    };
}

void DisplayScreenSafeArea(const Button& button) {
    const engine::Rect safeArea = engine::Screen::SafeArea();
    button.SetText(fmt::format("Device Height: {}\nDevice Safe Area Height: {}", engine::Screen::Height(),
                               safeArea.y + safeArea.height));
}

void LogoutFacebookApi(const Button& /*button*/) {
    if (IFacebookSignIn* facebook = IFacebookSignIn::Current())
        facebook->Logout();
}

void SendDebugEmail(const Button& button) {
    EventSystem::Raise(&IEmailSendRequest::OnSendEmail, "",
                       engine::Resources::Setting("debugPhrase") + "\n" + button.Text());
}

void DisplayUserNames(const Button& /*button*/) {
    const UserSettings& player = GlobalsManager::Settings();
    const std::string names = "Username: " + player.UserName() + "\nDisplay Name: " + player.DisplayName;
    // Names are free text, so they are escaped to keep markup characters in them from being read
    // as formatting. The three texts are the title, the message and the button's label.
    DirectPopup::Show(DirectPopup::Type::Singlebutton, {"Debug", engine::Markup::Escape(names), "OK"});
}

} // namespace

DebugWindow::DebugWindow() : Widget("main/developer/DebugWindow.qml", engine::Layer::Bar) {}

void DebugWindow::Awake() {
    Find<Button>("toggle").OnClick(*this, [this] { EnableWindow(); });
}

void DebugWindow::EnableWindow() {
    // Each call turns the panel to its other state, so callers must know which one it is in.
    const engine::Item panel = Find("panel");
    panel.SetVisible(!panel.IsVisible());
    // std::exchange returns the old value and stores true, so Setup runs on the first call only. A
    // second run would add every button again.
    if (!std::exchange(isInitialised_, true))
        Setup();
}

void DebugWindow::Setup() {
    // Makes the operation for one ending. The inner lambda copies the scores and the flag pointer,
    // because the arguments are gone by the time of the click.
    const auto ending = [this](int scorePlayer, int scoreFoe, bool DebugSettings::*flag = nullptr) {
        return [=, this](const Button&) {
            // The flag is set before the match ends, so that code reacting to the game over
            // already finds it.
            if (flag)
                GlobalsManager::Debug().*flag = true;
            EndMatch(scorePlayer, scoreFoe);
        };
    };
    AddButton("SchedulePushNotification", [this](const Button&) { SchedulePushNotification(); });
    AddButton("ForceRewardMultiplier", Toggle(&DebugSettings::forceRewardMultiplier, "Force Reward Multiplier"));
    AddButton("DisplayScreenSafeArea", DisplayScreenSafeArea);
    AddButton("LogoutFacebookApi", LogoutFacebookApi);
    AddButton("SetNoCurrencyMode", Toggle(&DebugSettings::simulateNoCurrency, "No Currency Mode"));
    AddButton("SetLockOverride", Toggle(&DebugSettings::overrideLocks, "Table Lock Override"));
    AddButton("RestartApp", [](const Button&) { GameReloader::ResetGame(); });
    AddButton("SendDebugEmail", SendDebugEmail);
    AddButton("TestCurrencyAttractorPremium", FlyIn(TopBar::AttractorType::Premium));
    AddButton("TestCurrencyAttractorBase", FlyIn(TopBar::AttractorType::Base));
    AddButton("GameWin", ending(kWinningScore, kLosingScore));
    AddButton("GameLose", ending(kLosingScore, kWinningScore));
    AddButton("GameDraw", ending(kLosingScore, kLosingScore));
    AddButton("LevelUp", ending(kWinningScore, kLosingScore, &DebugSettings::forceLevelUp));
    AddButton("NewFrame", ending(kWinningScore, kLosingScore, &DebugSettings::forceNewFrame));
    AddButton("ChangeAutopromo", OnScreen(&HomePageScreen::DebugSetNewAutopromo));
    AddButton("ChangeWeeklyProduct", OnScreen(&ShopScreen::DebugCycleWeeklyProduct));
    AddButton("DisplayUserNames", DisplayUserNames);
    AddButton("ForceOnboardingOnStart", Toggle(&DebugSettings::debugOnboarding, "Onboarding Mode", kNeedsRestart));
    AddButton("ForceTransitionOnStart", Toggle(&DebugSettings::debugTransition, "Transition Mode", kNeedsRestart));
}

void DebugWindow::AddButton(std::string_view name, Operation operation) const {
    // The name serves twice: unchanged as the objectName, and split into words as the plain text.
    // "GameWin" is thus found under that name and described as "Game Win".
    const auto button =
        Find<engine::List>("container")
            .Add("main/developer/DebugButton.qml", {{"objectName", name}, {"plain", SplitIntoWords(name)}})
            .As<Button>();
    // The handler keeps its own button and operation, since both locals end with this call.
    button.OnClick(*this, [button, operation = std::move(operation)] { operation(button); });
}

void DebugWindow::SchedulePushNotification() {
    const auto notificationId = Find<engine::Field>("notificationId");
    // Takes two presses: the first reveals the field for the id, the next schedules with what was
    // typed. The field stays visible, so each later press schedules again.
    if (notificationId.IsVisible())
        NotificationScheduler::Instance().ScheduleDebug(notificationId.Text());
    else
        notificationId.SetVisible(true);
}

void DebugWindow::EndMatch(int scorePlayer, int scoreFoe) {
    EventSystem::Raise(&IDebugGameOverRequest::ForceGameOver, scorePlayer, scoreFoe);
    // The click came from the open panel, so this toggle closes it. Called while the panel is
    // hidden, it would open it.
    EnableWindow();
}
