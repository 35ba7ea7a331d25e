#pragma once

#include "ui/ItemComponent.h"

/// A speech balloon that points down at a spot of the canvas. A tap anywhere closes it.
class CalloutBalloon : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    std::string Caption() const;
    void SetCaption(std::string_view markup);
    /// Of the tip, on the canvas.
    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 position);
    /// Whether the screen behind it is veiled.
    bool Overlay() const;
    void SetOverlay(bool shown);
    engine::Color OverlayColor() const { return overlayColor_; }
    void SetOverlayColor(engine::Color color);

    /// Runs `OnClose`.
    void Close();

    engine::Action OnClose;

protected:
    void Awake() override;

private:
    engine::Color overlayColor_{0, 0, 0, 0.35F};
};
