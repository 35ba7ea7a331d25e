#pragma once

#include "cardtable/match/Reactions.h"

#include <optional>

namespace briscola {

/// What the opponent's character makes of a trick; nothing for one that is not worth a face.
std::optional<Animations> ReactionToTrick(int points, bool characterTookIt);

} // namespace briscola
