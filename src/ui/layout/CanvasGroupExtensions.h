#pragma once

#include "engine/views/Item.h"

/// Shows and hides an item that keeps its place in its layout.
namespace CanvasGroupExtensions {

inline void SetVisibility(const engine::Item& group, bool visible) {
    group.SetOpacity(visible ? 1 : 0);
    group.SetEnabled(visible);
}

inline void Show(const engine::Item& group) {
    SetVisibility(group, true);
}

inline void Hide(const engine::Item& group) {
    SetVisibility(group, false);
}

} // namespace CanvasGroupExtensions
