/*
 * Reads the player's current choices from `GlobalsManager::Globals()` anew on each `UpdateUI` and
 * writes them to the root items, so no copy can go stale and repeated calls are harmless.
 */
#include "ui/choices/ChoiceDisplays.h"

#include "engine/system/Localization.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

void CardsTypeUI::UpdateUI() {
    Root().As<engine::Image>().SetPicture(GlobalsManager::Globals().CardsType().image);
}

void GameModeUI::Awake() {
    engine::Localization::Changed().Connect(*this, [this] { UpdateUI(); });
}

void GameModeUI::UpdateUI() {
    const UserGlobals& globals = GlobalsManager::Globals();
    Root().As<engine::Label>().SetMarkup(Lang::_L(globals.GameType().localizationKey) + "\n" +
                                         Lang::_L(globals.PointsType().localizationKey));
}

void GameStyleUI::UpdateUI() {
    constexpr std::size_t kMostRules = 3;
    const UserGlobals& globals = GlobalsManager::Globals();
    const auto& rules = globals.GameType().images;

    engine::Value::List icons;
    // Three rules give four icons, the match length first; no rules or four rules give an empty
    // list, which still replaces the icons shown before.
    if (!rules.empty() && rules.size() <= kMostRules) {
        icons.emplace_back(globals.PointsType().image);
        icons.insert(icons.end(), rules.begin(), rules.end());
    }
    Root().Set("icons", icons);
}
