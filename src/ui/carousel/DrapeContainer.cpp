/*
 * Passes the drape's growth on to its root item, and runs whatever action the information button
 * holds when it is clicked.
 */
#include "ui/carousel/DrapeContainer.h"

void DrapeContainer::Awake() {
    Find<engine::Button>("info").OnClick(*this, [this] { ButtonInfoClick(); });
}

void DrapeContainer::SetSizeIncrementFactor(engine::Vec2 factor) {
    constexpr float kUnchanged = 1e-5F;
    // Without this, a strip at rest would set the same properties again on each pass.
    if ((factor - sizeIncrementFactor_).Length() < kUnchanged)
        return;
    sizeIncrementFactor_ = factor;
    Root().Set("extraWidth", factor.x);
    Root().Set("extraHeight", factor.y);
}

void DrapeContainer::ButtonInfo(bool visible, engine::Action action) {
    Find("info").SetVisible(visible);
    buttonInfoAction_ = visible ? std::move(action) : nullptr;
}

void DrapeContainer::ButtonInfoClick() {
    // Runs a copy, so an action that calls `ButtonInfo` can replace the member without destroying
    // itself midway. An empty one does nothing.
    if (const engine::Action action = buttonInfoAction_)
        action();
}

engine::Vec2 DrapeContainer::ButtonInfoSize() const {
    const engine::Rect rect = ButtonInfoRect();
    return {rect.width, rect.height};
}
