/*
 * Describes Briscola to the table controller as a set of callbacks, and builds the scene that one
 * of them asks for. The layout and the input are created before the match controller, because it
 * takes both as arguments.
 */
#include "briscola/BriscolaTable.h"

#include "briscola/CGlobalsBriscola.h"
#include "briscola/bridge/GameManagerBridgeBriscola.h"
#include "briscola/match/GameManagerBriscola.h"
#include "briscola/table/CCardInput.h"
#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "foundation/player/GlobalsManager.h"

namespace briscola {

TableGame BriscolaTable() {
    return {.type = ETableControllerType::Briscola,
            .makeBridge = [](engine::Component&) { return std::make_unique<GameManagerBridgeBriscola>(); },
            .buildTable = BuildBriscolaTable,
            .acceptSnapshot = GameManagerBriscola::UpdateGameData};
}

void BuildBriscolaTable(engine::SceneObject& root) {
    // Copied from the settings before any component exists, so that one reading it during its
    // creation sees the current choice.
    CGlobalsBriscola::SHOW_POINTS = GlobalsManager::Settings().SettingsData.tablePointsEnabled;
    auto& layout = root.CreateChild("Layout").Add<CSetLayoutBriscolaSingle>();
    auto& input = root.CreateChild("Input").Add<CCardInput>();
    root.CreateChild("GameManager").Add<GameManagerBriscola>(layout, input);
}

} // namespace briscola
