/*
 * Enabling only sets a flag; the next `Update` scales the item to canvas width over designed
 * width, or 1 for zero width.
 */
#include "ui/legacy/uiCanvasScalerFixer.h"

#include "engine/system/Screen.h"

void uiCanvasScalerFixer::SetDirty() {
    if (!IsActiveAndEnabled())
        return;
    const float designedWidth = OriginalReferenceResolution.x;
    item_.SetScale(designedWidth != 0 ? engine::Screen::kMinCanvas.x / designedWidth : 1);
}

void uiCanvasScalerFixer::Update() {
    if (std::exchange(delayedSetDirty_, false))
        SetDirty();
}
