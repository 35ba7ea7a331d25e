#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Item.h"

/// Scales an item that was designed for a canvas of another width than ours.
class uiCanvasScalerFixer : public engine::Component {
public:
    explicit uiCanvasScalerFixer(engine::Item item) : item_(std::move(item)) {}

    /// Fixes the scale now, if the component is active.
    void SetDirty();

    engine::Vec2 OriginalReferenceResolution{1080, 2520};

protected:
    void OnEnable() override { delayedSetDirty_ = true; }
    void Update() override;

private:
    engine::Item item_;
    bool delayedSetDirty_ = false;
};
