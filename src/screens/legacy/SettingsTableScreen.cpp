/*
 * Reuses the settings layout as an in-match screen. Awake builds the view once, narrows it to a
 * few rows and connects the controls to the settings handlers; EnterScreen then loads the stored
 * values into those controls and remembers where to return. It relies on the root and the
 * TextCycler that Awake creates.
 */
#include "screens/legacy/SettingsTableScreen.h"

#include "app/links/WebLinkContainer.h"
#include "app/saves/SettingsHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/Controls.h"
#include "engine/views/Widget.h"
#include "foundation/player/GlobalsManager.h"
#include "platform/webview/WebView.h"
#include "ui/choices/TextCycler.h"
#include "ui/legacy/ScreenSystem.h"

using engine::Button;
using engine::Switch;

namespace {

// Without a ScreenSystem the buttons do nothing.
void SwitchTo(const std::string& type) {
    if (ScreenSystem* screens = ScreenSystem::Instance())
        screens->ChangeScreen(type);
}

} // namespace

void SettingsTableScreen::Awake() {
    root_ = Object().Add<engine::Widget>("screens/settings/SettingsScreen.qml", engine::Layer::Views).Root();
    root_.Set("reveal", 1);
    // Everything is hidden first and the wanted rows are then shown by name, so a row added to the
    // shared layout stays hidden here until it is listed below.
    for (const engine::Item& item : root_.Find("containerItems").Children())
        item.SetVisible(false);
    for (const char* name : {"audioRow", "speedRow", "rules", "help", "matchButtons"})
        root_.Find(name).SetVisible(true);

    root_.Find<Switch>("audio").OnToggled(*this, SettingsHandler::EnableSFX);
    auto& speed = Object().Add<TextCycler>(
        root_.Find("speed"),
        std::vector<std::string>{"Settings_Speed_Slow", "Settings_Speed_Normal", "Settings_Speed_Fast"});
    speed.OnKnobValueChange.Connect(*this, SettingsHandler::SetAnimationSpeed);

    // ScreenType is read at the tap, not now, so the button follows the latest EnterScreen.
    root_.Find<Button>("resume").OnClick(*this, [this] { SwitchTo(ScreenType); });
    root_.Find<Button>("leave").OnClick(*this, [] { SwitchTo("HomePageScreen"); });
    root_.Find<Button>("rules").OnClick(*this, [] { platform::OpenAddress(WebLinkContainer::BuiltIn().GetRules()); });
    root_.Find<Button>("help").OnClick(*this, [] { platform::OpenAddress(WebLinkContainer::BuiltIn().GetFaq()); });
}

void SettingsTableScreen::EnterScreen(const std::string& type) {
    ScreenType = type;
    const SettingsData& settings = GlobalsManager::Settings().SettingsData;
    root_.Find<Switch>("audio").SetOn(settings.sfxEnabled);
    Object().Get<TextCycler>()->SetInitialState(settings.animationSpeed);
}

void SettingsTableScreen::LeaveScreen(const std::string& /*nextType*/) {
    ChangeScreen();
    Exit();
}
