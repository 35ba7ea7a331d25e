#pragma once

#include "engine/views/Item.h"

#include <string>
#include <vector>

namespace engine {

/// The names that the keyboard reads of the kit's `Pressable` and that this control lacks. The first key of a run
/// checks the first such control on the screen, and reports each missing name as a fault.
std::vector<std::string> NamesTheKeyboardMisses(const Item& control);

} // namespace engine
