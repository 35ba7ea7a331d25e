#pragma once

#include "ui/ItemComponent.h"

/// Gives the shop front the light of the device's time of day. Its item has the properties `nightLevel`, `lightColor`
/// and `isDay`.
class ShopLightController : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    /// `timeOfDay` is 0 at midnight and 0.5 at noon.
    void UpdateValues(float timeOfDay);
    /// From 0 at noon to 1 at midnight.
    void SetValue(float nightLevel);

    /// While set, the two values below hold instead of the clock.
    bool isDebug = false;
    bool isDayDebug = false;
    float debugValue = 0;

protected:
    void Awake() override;
    void Update() override;
};
