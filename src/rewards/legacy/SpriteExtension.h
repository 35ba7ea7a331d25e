#pragma once

#include "engine/io/Picture.h"

namespace SpriteExtension {

/// The whole of a texture as a sprite. Pictures turn about their centre, and can be shown as they are.
inline engine::Picture ToSprite(const engine::Picture& texture) {
    return texture.Cut({0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
}

} // namespace SpriteExtension
