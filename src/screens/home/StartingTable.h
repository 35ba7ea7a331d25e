#pragma once

#include "cardtable/tables/ConfigTables.h"

/// The premium index of the table that the home page opens on: the last unlocked and affordable one whose stakes are
/// both at least those of the choice before it. -1 when that is the free table, or none.
int DearestAffordableTable(const TableList& tables, int coins, int gems);
