#pragma once

#include "engine/system/Input.h"
#include "engine/views/Item.h"

#include <vector>

namespace engine {

/// What a key does among a row of controls, such as the captures of a chooser: a digit presses that one, an arrow
/// moves the keyboard's focus round them, and Enter or Space with no focus puts it on the first. Returns false, leaving
/// the key to others, while none of them could be tapped.
bool ChooseByKey(const std::vector<Item>& choices, Key key);

} // namespace engine
