#pragma once

#include "cardrules/briscola/computer/Knowledge.h"

/// The computer's two decision trees, for a hand of two or three cards. Each gives nothing when its rules ask for a
/// card that is not there.
namespace briscola {

Pick ChooseLead(const Hand& hand, const Knowledge& known);
Pick ChooseAnswer(const Hand& hand, const Knowledge& known, Card led);

} // namespace briscola
