/*
 * Wires the top bar's buttons and lets views choose what the bar shows. Awake finds or creates the
 * parts and ends with a plain bar; after that, Setup switches the items until SetDynamic(false)
 * freezes them. The back button, tapped or pressed by key, runs the handler stored by SetupBack,
 * or goes back in the flow when there is none.
 */
#include "ui/topbar/TopBar.h"

#include "engine/system/Input.h"
#include "engine/views/Flow.h"
#include "foundation/events/ScreenEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "ui/layout/CanvasGroupExtensions.h"
#include "ui/layout/NotchSafeAreaHandler.h"
#include "ui/player/AvatarDisplay.h"
#include "ui/popups/DirectPopup.h"

using engine::Button;

TopBar::TopBar(CurrencyEffects effects)
    : Subscribed("ui/topbar/TopBar.qml", engine::Layer::Bar), effects_(std::move(effects)) {}

void TopBar::Awake() {
    instance_ = this;
    // The order of these steps matters: SetupData writes through counters_ and updates the
    // AvatarDisplay added below, and Hide sets the opacity of background_, so all of them must
    // exist by then.
    background_ = Find("background");
    counters_ = Object().Add<CurrencyCounters>(Root(), effects_);
    Object().Add<AvatarDisplay>(Find("avatarDisplay"));
    BindButtons();
    SafeAreaResize();
    SetupData();
    Hide();
}

void TopBar::BindButtons() {
    Find<Button>("back").OnClick(*this, [this] { PressBackButton(); });
    Find<Button>("menu").OnClick(*this, [this] { OpenMenu(); });
    Find<Button>("coinsShop").OnClick(*this, [this] { GoToShopBaseCurrency(); });
    Find<Button>("gemsShop").OnClick(*this, [this] { GoToShopGems(); });
    engine::Input::OnBackKey(*this, engine::Layer::Bar, [this] { return TakeBackKey(); });
}

void TopBar::Setup(const TopBarItemsVisibility& items, bool ignoreShowBackground) {
    if (!canChange_)
        return CLog::Log("TopBar", "TopBar cannot change! Value 'canChange' is set to: False");

    Find("back").SetVisible(items.ShowBack);
    Find("avatar").SetVisible(items.ShowAvatar);
    CanvasGroupExtensions::SetVisibility(Find("coinsShop"), items.ShowCoins);
    CanvasGroupExtensions::SetVisibility(Find("gemsShop"), items.ShowGems);
    Find("counters").Set("opensShop", items.CountersOpenShop);
    // All three buttons are compared with the same value, so at most one of them is visible, and
    // None hides them all.
    Find("menu").SetVisible(items.FunctionButton == FunctionButton::Menu);
    Find("settings").SetVisible(items.FunctionButton == FunctionButton::Settings);
    Find("close").SetVisible(items.FunctionButton == FunctionButton::Close);
    if (!ignoreShowBackground)
        SetBackgroundVisibility(items.ShowBackground);
}

void TopBar::SetDynamic(bool canChange) {
    canChange_ = canChange;
    CLog::Log("TopBar", fmt::format("TopBar 'canChange' value set to {}", canChange ? "True" : "False"));
}

void TopBar::Hide() {
    // Goes through Setup, so a frozen bar does not hide. Items left out here default to off,
    // except CountersOpenShop, which this call turns back on.
    Setup({.ShowBackground = true});
}

void TopBar::RawShow() {
    SetRawVisibility(true);
}

void TopBar::RawHide() {
    SetRawVisibility(false);
}

// Sets the items directly, past the canChange_ check. The avatar, the settings and close buttons
// and the background stay as they are.
void TopBar::SetRawVisibility(bool visible) {
    CanvasGroupExtensions::SetVisibility(Find("coinsShop"), visible);
    CanvasGroupExtensions::SetVisibility(Find("gemsShop"), visible);
    Find("back").SetVisible(visible);
    Find("menu").SetVisible(visible);
}

void TopBar::SetBackground(const engine::Item& background) {
    if (!background)
        return;
    // The old background must be hidden while background_ still refers to it. The new one keeps
    // its own opacity until the next SetBackgroundVisibility.
    SetBackgroundVisibility(false);
    background_ = background;
}

void TopBar::SetBackgroundVisibility(bool visible) {
    background_.SetOpacity(visible ? 1 : 0);
}

void TopBar::OnboardingSetup() {
    if (auto* controller = Object().Get<IOnboardingUI>())
        controller->UpdateUI();
}

void TopBar::SetupCloseButton(const std::optional<engine::Route>& newId) {
    CloseButton().SetRoute(newId.value_or(engine::Route::Back()));
}

void TopBar::SetUpSettingsButton(const engine::Route& newId) {
    Find<Button>("settings").SetRoute(newId);
}

// An empty action leaves the button without any click action.
void TopBar::SetChatButton(engine::Action action) {
    ChatButton().ClearClicks();
    if (action)
        ChatButton().OnClick(*this, std::move(action));
}

Button TopBar::CloseButton() const {
    return Find<Button>("close");
}

void TopBar::ShowEscapeOnClose(bool shown) {
    CloseButton().Set("escapeCloses", shown);
}

void TopBar::PressCloseButton() {
    CloseButton().Call("click");
}

Button TopBar::ChatButton() const {
    return Find<Button>("chat");
}

engine::Label TopBar::AlertChat() const {
    return Find<engine::Label>("chatAlert");
}

void TopBar::OpenMenu() {
    engine::Flow::Send("UI", "Menu");
}

void TopBar::GoToShopBaseCurrency() {
    EventSystem::Raise(&IShopOpenerCallback::OpenShop, "CURRENCY BASE");
}

void TopBar::GoToShopGems() {
    EventSystem::Raise(&IShopOpenerCallback::OpenShop, "GEM");
}

// Takes effect on a frozen bar too. The old handler is replaced even when none is passed, so
// SetupBack(true) alone brings back the default behaviour.
void TopBar::SetupBack(bool visible, BackButtonHandler onBackButtonHandler) {
    Find("back").SetVisible(visible);
    backButtonHandler_ = std::move(onBackButtonHandler);
}

void TopBar::SetupBackSaveChanges(engine::Action onConfirm) {
    // Both actions offered to the handler are ignored: only onConfirm can leave the view. As the
    // restore action is never called, the handler stays, and the next press asks again.
    SetupBack(true, [onConfirm = std::move(onConfirm)](const engine::Action&, const engine::Action&) {
        DirectPopup::Show(
            DirectPopup::Type::Doublebutton,
            {Lang::_L("Unsaved_Edits"), Lang::_L("Save_Changes"), Lang::_L("CANCEL"), Lang::_L("save_and_exit")},
            {nullptr, onConfirm});
    });
}

void TopBar::EnableBackButton(bool isEnabled) {
    Find<Button>("back").SetInteractable(isEnabled);
}

// Hands the handler two actions, one that goes back in the flow and one that drops the handler.
// With no handler this does nothing, whereas PressBackButton then goes back in the flow.
void TopBar::Back() {
    // A copy, because the handler may remove itself.
    if (const BackButtonHandler handler = backButtonHandler_)
        handler(engine::Flow::Back, Guard([this] { backButtonHandler_ = nullptr; }));
}

void TopBar::PressBackButton() {
    if (backButtonHandler_)
        Back();
    else
        engine::Flow::Back();
}

// The result is true when the bar has claimed the key, even if no button was clicked.
bool TopBar::TakeBackKey() {
    // While the loader blocks the screen, the key is swallowed, so that it cannot leave the view
    // underneath.
    if (IsLoaderShown())
        return true;
    // Only the first visible button counts, and back comes before close. If back is visible but
    // disabled, the key is still claimed and a visible close button is not clicked; going on to it
    // would get around EnableBackButton(false).
    for (const Button& button : {Find<Button>("back"), CloseButton()}) {
        if (!button.IsVisible())
            continue;
        if (button.IsInteractable())
            button.Call("click");
        return true;
    }
    // Neither button is visible, so the bar leaves the key unclaimed.
    return false;
}

void TopBar::SafeAreaResize() {
    StartRoutine(NotchSafeAreaHandler::RecordSafeArea({}));
}
