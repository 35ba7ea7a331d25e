/*
 * Writes two translated lines into one label, and redoes both on a language change because the
 * label holds finished text and not the keys.
 */
#include "ui/choices/GameModeUI.h"

#include "engine/system/Localization.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

void GameModeUI::Awake() {
    engine::Localization::Changed().Connect(*this, [this] { UpdateUI(); });
}

void GameModeUI::UpdateUI() {
    const UserGlobals& globals = GlobalsManager::Globals();
    Root().As<engine::Label>().SetMarkup(Lang::_L(globals.GameType().localizationKey) + "\n" +
                                         Lang::_L(globals.PointsType().localizationKey));
}
