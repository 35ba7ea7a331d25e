#pragma once

#include "ui/layout/CanvasGroupExtensions.h"

/// Shows and hides one item that keeps its place in its layout.
struct CanvasGroupEditorExtension {
    void Show() const { CanvasGroupExtensions::Show(canvasGroup); }
    void Hide() const { CanvasGroupExtensions::Hide(canvasGroup); }

    engine::Item canvasGroup;
};
