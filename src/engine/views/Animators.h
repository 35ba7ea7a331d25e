#pragma once

#include "engine/views/Item.h"

namespace engine {

/// Whether the item is one of the kit's `Motion`s, and so can be used as an `Animator`.
bool IsAnimator(const Item& item);

} // namespace engine
