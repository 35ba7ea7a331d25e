#pragma once

#include "engine/core/Signal.h"
#include "ui/ItemComponent.h"

/// An on/off knob, on the kit's `Switch`.
class SliderKnob : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    /// Without animation or event.
    void SetInitialState(bool state);
    void OnTap();
    /// Changes only what the knob shows.
    void SetValue(bool isOn, bool snap);
    bool CurrentState() const { return currentState_; }

    engine::Signal<bool> OnKnobValueChange;

protected:
    void Awake() override;

private:
    bool currentState_ = false;
};
