#pragma once

#include "ui/ItemComponent.h"

/// The drape behind the table carousel's parchment, and its information button.
class DrapeContainer : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    /// By what share of its own size the drape has grown.
    engine::Vec2 SizeIncrementFactor() const { return sizeIncrementFactor_; }
    void SetSizeIncrementFactor(engine::Vec2 factor);

    /// The action is kept only while the button is visible.
    void ButtonInfo(bool visible, engine::Action action = {});
    void ButtonInfoClick();
    // On the canvas.
    engine::Rect ButtonInfoRect() const { return Find("info").CanvasRect(); }
    engine::Vec2 ButtonInfoPosition() const { return ButtonInfoRect().Centre(); }
    engine::Vec2 ButtonInfoSize() const;

protected:
    void Awake() override;

private:
    engine::Action buttonInfoAction_;
    engine::Vec2 sizeIncrementFactor_;
};
