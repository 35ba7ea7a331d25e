#pragma once

#include "rewards/lightwheel/LuckyWheelCombinations.h"
#include "ui/ItemComponent.h"

/// The ring of lamps, and the light that runs round it.
class LightRing : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    /// Draws a layout for that step; every lamp is off.
    void Build(int step);
    /// Lights a lamp at random and runs on from it.
    void Run();
    /// Gives the kind of the lamp on which the light rests.
    int Halt();

protected:
    void Update() override;

private:
    void Light(int lamp);

    LuckyWheelCombinations::Layout lights_{};
    int currentLight_ = 0;
    float lightTimer_ = 0;
    bool running_ = false;
};
