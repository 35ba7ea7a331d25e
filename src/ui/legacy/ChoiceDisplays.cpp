/*
 * Copies pictures from the player's global choices into the views on each update.
 */
#include "ui/legacy/ChoiceDisplays.h"

#include "foundation/player/GlobalsManager.h"

void CardsTypeUI::UpdateUI() {
    Root().As<engine::Image>().SetPicture(GlobalsManager::Globals().CardsType().image);
}

void GameStyleUI::UpdateUI() {
    constexpr std::size_t kMostRules = 3;
    const UserGlobals& globals = GlobalsManager::Globals();
    const auto& rules = globals.GameType().images;

    engine::Value::List icons;
    // Three rules give four icons, the points icon first; no rules, or four and more, give an
    // empty list.
    if (!rules.empty() && rules.size() <= kMostRules) {
        icons.emplace_back(globals.PointsType().image);
        icons.insert(icons.end(), rules.begin(), rules.end());
    }
    Root().Set("icons", icons);
}
