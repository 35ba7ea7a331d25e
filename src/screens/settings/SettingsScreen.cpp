/*
 * Binds the rows of the settings to the stored values, and their links to web pages. On entry the
 * view model's preset decides which rows show, the controls take the stored values, and then the
 * preset may pause a match; leaving lets it resume. A changed control first applies its value and
 * then asks for a save. Links go to the web view, whose signals drive the loader in the top bar.
 */
#include "screens/settings/SettingsScreen.h"

#include "app/links/WebLinkContainer.h"
#include "app/saves/SettingsHandler.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/views/Flow.h"
#include "foundation/CurrentBundleVersion.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "platform/webview/WebView.h"
#include "screens/settings/SettingsPreset.h"
#include "ui/choices/SliderKnob.h"
#include "ui/choices/TextCycler.h"
#include "ui/topbar/TopBar.h"

#include <algorithm>
#include <array>

namespace {

SettingsData& Settings() {
    return GlobalsManager::Settings().SettingsData;
}

const WebLinkContainer& Links() {
    return WebLinkContainer::BuiltIn();
}

} // namespace

SettingsScreen::SettingsScreen()
    : Subscribed("screens/settings/SettingsScreen.qml",
                 TopBarItemsVisibility{.ShowBack = true, .ShowBackground = true}) {}

void SettingsScreen::AwakeScreen() {
    AddKnob("audio", &SettingsData::sfxEnabled, SetAudioValue);
    AddKnob("points", &SettingsData::tablePointsEnabled, SetBriscolaPoints);
    AddKnob("notifications", &SettingsData::notificationsEnabled, SettingsHandler::EnableNotifications);
    AddKnob("chat", &SettingsData::chatEnabled, EnableMultiplayerChat);

    // The position in this list is the stored speed: 0 is slow, 1 normal and 2 fast. Reordering
    // the texts would change the meaning of saved settings.
    animationSpeedCycler_ = Add<TextCycler>(
        Find("speed"), std::vector<std::string>{"Settings_Speed_Slow", "Settings_Speed_Normal", "Settings_Speed_Fast"});
    animationSpeedCycler_->OnKnobValueChange.Connect(*this, [](int index) {
        SettingsHandler::SetAnimationSpeed(index);
        SaveChanges();
    });

    OnClick("resume", Back);
    OnClick("leave", LeaveGame);
    BindLinks();
}

// Ties a control to a setting in both directions. The member pointer lets SetInitialState read the
// current value on each entry, and set applies a change. A plain function pointer suffices because
// the setters are static.
void SettingsScreen::AddKnob(std::string_view name, bool SettingsData::*value, void (*set)(bool)) {
    auto& knob = Add<SliderKnob>(Find(name));
    knob.OnKnobValueChange.Connect(*this, [set](bool on) {
        set(on);
        // Saved after the setter has run, so that the new value is included.
        SaveChanges();
    });
    knobs_.push_back({knob, value});
}

void SettingsScreen::BindLinks() {
    OnClick("rules", [this] { OpenWebsite(Links().GetRules()); });
    OnClick("help", [this] { OpenHelpWebsite(); });
    OnClick("privacy", [this] { OpenWebsite(Links().GetPrivacy()); });
    OnClick("terms", [this] { OpenWebsite(Links().GetTermsOfService()); });
    OnClick("otherGames", [this] { OpenOtherGamesPage(); });
    // One word serves twice: "Instagram" names the link, and its lower-case form "instagram" names
    // the item. The captured pointer stays valid because it points to a string literal.
    for (const char* page : {"Website", "Instagram", "Facebook"})
        OnClick(engine::Text::Lower(page), [this, page] { OpenWebsite(Links().GetLocalizedLink(page)); });
}

void SettingsScreen::EnterScreen() {
    ViewBase::EnterScreen();
    SetupPreset();
    SetInitialState();
    // Must follow SetupPreset, which gives currentPreset_ its first value.
    currentPreset_->EnterScreen();
}

void SettingsScreen::LeaveScreen() {
    // Null until the first entry.
    if (currentPreset_)
        currentPreset_->ExitScreen();
}

void SettingsScreen::SetupPreset() {
    const auto type = UIViewExtensions::GetViewModel<SettingsViewModel>().preset;
    const SettingsPreset* preset = &SettingsPreset::Of(type.value_or(SettingsPresetType::Homepage));
    // Presets are single objects, so equal addresses mean the same place. The rows are then
    // already right, and the scroll position is kept too.
    if (std::exchange(currentPreset_, preset) == preset)
        return;

    using enum SettingsPresetType;
    const auto isPlace = [](const std::string& place) {
        return std::ranges::any_of(std::array{Homepage, Singleplayer, Multiplayer},
                                   [&](SettingsPresetType each) { return SettingsPreset::Of(each).Place() == place; });
    };
    for (const engine::Item& row : Find("containerItems").Children()) {
        // For example, a row with "home" and "match" shows for the single-player preset, whose
        // place is "match", and hides for the multiplayer one, whose place is "online".
        const engine::Value::List places = row.Get("shownIn").AsList();
        bool shown = false;
        for (const engine::Value& place : places) {
            // A misspelt place would hide the row everywhere, without a word.
            if (!isPlace(place.AsText()))
                engine::Console::Fault("The settings row \"" + row.Name() + "\" shows in \"" + place.AsText() +
                                       "\", which is no place of the settings");
            shown = shown || place.AsText() == preset->Place();
        }
        if (places.empty())
            engine::Console::Fault("The settings row \"" + row.Name() + "\" shows nowhere");
        row.SetVisible(shown);
    }
    // Runs after the loop, so that the edition's exclusions override the places a row lists.
    for (const std::string_view name : excludedItems_)
        Find(name).SetVisible(false);
    Find("scroll").Call("scrollTo", {0});
}

void SettingsScreen::SetInitialState() {
    // Reads the settings anew on each entry, as they may have changed since the controls were
    // made.
    for (const Knob& knob : knobs_)
        knob.control->SetInitialState(Settings().*knob.value);
    animationSpeedCycler_->SetInitialState(Settings().animationSpeed);
    // The event's handler also sets the name on entry; while the view lives, a new choice of
    // language reaches it as an event.
    OnLanguageChanged(Settings().language);
    Find<engine::Label>("version").SetText(Lang::_L("Version") + " " + CurrentBundleVersion::bundleVersion);
}

void SettingsScreen::OnLanguageChanged(const std::string& language) {
    Find<engine::Label>("languageName").SetKey("Language_" + language);
}

void SettingsScreen::SetAudioValue(bool on) {
    SettingsHandler::EnableSFX(on);
    // Sound is either on or off, so the volume is 1 or 0 with nothing between.
    EventSystem::Raise(&IAudioManagerPropertyChange::OnSetVolume, on ? 1.F : 0.F);
}

void SettingsScreen::SetBriscolaPoints(bool on) {
    Settings().tablePointsEnabled = on;
    EventSystem::Raise(&ITablePropertyChange::OnSetPointsVisibility, on);
}

void SettingsScreen::EnableMultiplayerChat(bool on) {
    // The device's file, the account and a table opened for a friend each read a flag of their own.
    Settings().chatEnabled = on;
    SettingsHandler::EnableOnlineChat(on);
    // Stored as text, so a reader must compare it with "true" or "false".
    engine::Preferences::SetString("userChatEnabled", on ? "true" : "false");
    EventSystem::Raise(&IMultiplayerChatStatusChanged::ChangedMultiplayerChat, on);
}

void SettingsScreen::SaveChanges() {
    EventSystem::Raise(&ISaveSettingsRequest::SaveSettings);
}

void SettingsScreen::Back() {
    // During a match the way back is the table itself rather than the previous view in the flow.
    if (GlobalsManager::Settings().isUserPlaying)
        engine::Flow::Send("UI", "GameSingle");
    else
        engine::Flow::Back();
}

void SettingsScreen::LeaveGame() {
    // The match must be in front first, so that the top bar's back step applies to it and not to
    // the settings.
    Back();
    TopBar::Instance()->Back();
}

void SettingsScreen::OpenOtherGamesPage() {
    OpenWebsite(Links().GetOtherGames());
}

void SettingsScreen::OpenHelpWebsite() {
    OpenWebsite(Links().GetFaq());
}

void SettingsScreen::OpenWebsite(const std::string& address) {
    // Returns before the loader is shown, since no web view signal would follow to hide it.
    if (engine::Text::Contains(address, "facebook"))
        return platform::OpenAddress(address);
    // The listeners are connected before loading begins, so that an early signal is not missed.
    FollowWebView();
    TopBar::Instance()->ShowLoader(true);
    platform::InAppWebView().Load(address);
}

void SettingsScreen::FollowWebView() {
    // Replacing the owner drops the listeners of an earlier page, so opening two pages in a row
    // does not handle each signal twice.
    openPage_ = std::make_unique<engine::Owner>();
    platform::WebView& webView = platform::InAppWebView();
    webView.loadStarted.Connect(*openPage_, [] { TopBar::Instance()->ShowLoader(true, "Unavailable_Web"); });
    webView.shown.Connect(*openPage_, [] { TopBar::Instance()->DisableLoaderPopup(); });
    // Once the page is closed, the loader goes and the listeners with it, so pages that others
    // open in the shared web view do not touch the loader from here.
    webView.hidden.Connect(*openPage_, [this] {
        TopBar::Instance()->ShowLoader(false);
        openPage_.reset();
    });
}
