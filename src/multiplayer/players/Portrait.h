#pragma once

#include "engine/views/Item.h"
#include "foundation/records/OpponentData.h"

/// Shows another player's picture, frame and level in the `LevelledAvatar` below `item`.
void ShowPortrait(const engine::Item& item, const OpponentData& player);
