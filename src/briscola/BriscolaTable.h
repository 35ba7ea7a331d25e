#pragma once

#include "cardtable/match/TableSingleController.h"

namespace briscola {

/// Briscola as the match view's table controller runs it.
TableGame BriscolaTable();

/// Fills an empty, active object with the table's view, its input and its match controller.
void BuildBriscolaTable(engine::SceneObject& root);

} // namespace briscola
