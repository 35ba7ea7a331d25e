/*
 * Offers one button for each supported language and marks the one in the settings. A click passes
 * through SetLanguageWithId, which switches the texts, stores the choice, tells the listeners and
 * asks for a save.
 */
#include "screens/settings/SettingsLanguageScreen.h"

#include "engine/system/Localization.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/events/SettingsEvents.h"
#include "foundation/player/GlobalsManager.h"

using engine::Localization::Languages;

SettingsLanguageScreen::SettingsLanguageScreen()
    : ViewBase("screens/settings/SettingsLanguageScreen.qml", {.ShowBack = true, .ShowBackground = true}) {}

void SettingsLanguageScreen::AwakeScreen() {
    // The QML needs an item named after each language, as both the clicks and the marks find it by
    // that name.
    for (std::size_t index = 0; index < Languages().size(); ++index)
        OnClick(Languages()[index], [this, index] { SetLanguageWithId(index); });
}

void SettingsLanguageScreen::EnterScreen() {
    ViewBase::EnterScreen();
    MarkCurrent();
}

void SettingsLanguageScreen::MarkCurrent() const {
    // Visits all languages, so the mark of the previous choice is cleared along with setting the
    // new one.
    for (const std::string& language : Languages())
        Find(language).Set("selected", language == GlobalsManager::Settings().SettingsData.language);
}

void SettingsLanguageScreen::SetLanguageWithId(std::size_t index) {
    // With two languages, 0 and 1 are accepted and 2 is ignored.
    if (index >= Languages().size())
        return;
    const std::string& language = Languages()[index];
    // The language is switched and stored before the event, so listeners already find the new one,
    // and before the save, so that it is included.
    engine::Localization::SetCurrent(language);
    GlobalsManager::Settings().SettingsData.language = language;
    MarkCurrent();
    EventSystem::Raise(&ILanguageChangedResponse::OnLanguageChanged, language);
    EventSystem::Raise(&IGeneralSaveRequest::Save);
}
