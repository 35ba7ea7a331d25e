#pragma once

#include "cardtable/match/TableSingleController.h"

namespace scopa {

/// Scopa as the match view's table controller runs it.
TableGame ScopaTable();

/// Fills an empty, active object with the table's view, its input and its match controller.
void BuildScopaTable(engine::SceneObject& root);

} // namespace scopa
