/*
 * Describes Scopa to the table controller: which bridge to make, how to build the table and where
 * snapshots go. The layout and the input are added first, because the match controller is
 * constructed with both.
 */
#include "scopa/ScopaTable.h"

#include "scopa/bridge/GameManagerBridgeScopa.h"
#include "scopa/match/GameManagerScopa.h"
#include "scopa/table/CCardInput.h"
#include "scopa/table/CSetLayoutScopaSingle.h"

namespace scopa {

TableGame ScopaTable() {
    return {.type = ETableControllerType::Scopa,
            .makeBridge = [](engine::Component&) { return std::make_unique<GameManagerBridgeScopa>(); },
            .buildTable = BuildScopaTable,
            .acceptSnapshot = GameManagerScopa::UpdateGameData};
}

void BuildScopaTable(engine::SceneObject& root) {
    auto& layout = root.Add<CSetLayoutScopaSingle>();
    auto& input = root.Add<CCardInput>();
    root.CreateChild("GameManager").Add<GameManagerScopa>(layout, input);
}

} // namespace scopa
