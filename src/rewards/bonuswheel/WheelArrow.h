#pragma once

#include "ui/ItemComponent.h"

#include <optional>

/// The bonus wheel's pointer. Each pin that passes under it ticks once and flicks it aside, and it swings back.
class WheelArrow : public ItemComponent {
public:
    /// The pins stand between the sectors, of which one is centred under the pointer at angle 0.
    WheelArrow(engine::Item pointer, int pins) : ItemComponent(std::move(pointer)), pins_(pins) {}

    /// Takes the wheel's angle, in degrees clockwise.
    void Follow(float wheelAngle);

protected:
    void Update() override;

private:
    int pins_;
    std::optional<int> lastPin_;
    float deflection_ = 0;
};
