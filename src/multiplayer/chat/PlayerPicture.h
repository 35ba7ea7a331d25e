#pragma once

#include "engine/views/Controls.h"

/// Shows another player's picture: their Facebook one if they chose it, else their avatar.
void ShowPlayerPicture(const engine::Image& image, const std::string& facebookId, const std::string& avatar);
