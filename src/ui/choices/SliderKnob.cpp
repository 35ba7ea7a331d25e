/*
 * Keeps an on/off state apart from what the switch shows: `OnTap` flips the state, displays it and
 * then reports it.
 */
#include "ui/choices/SliderKnob.h"

void SliderKnob::Awake() {
    Root().As<engine::Switch>().OnToggled(*this, [this](bool) { OnTap(); });
}

void SliderKnob::SetInitialState(bool state) {
    currentState_ = state;
    SetValue(state, true);
}

void SliderKnob::OnTap() {
    currentState_ = !currentState_;
    SetValue(currentState_, false);
    OnKnobValueChange.Emit(currentState_);
}

void SliderKnob::SetValue(bool isOn, bool snap) {
    // "slides" must be off while the value changes for the knob to jump, and is switched back on
    // for later changes.
    Root().Set("slides", !snap);
    Root().As<engine::Switch>().SetOn(isOn);
    Root().Set("slides", true);
}
