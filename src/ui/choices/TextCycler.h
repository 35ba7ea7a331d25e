#pragma once

#include "engine/core/Signal.h"
#include "ui/ItemComponent.h"

/// Steps through a ring of options with two arrows (TextCycler.qml).
class TextCycler : public ItemComponent {
public:
    /// The options are text keys.
    TextCycler(engine::Item root, std::vector<std::string> optionsToCycle)
        : ItemComponent(std::move(root)), optionsToCycle_(std::move(optionsToCycle)) {}

    /// Without an event. An index outside the options wraps round.
    void SetInitialState(int value);
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    int CurrentValue() const { return currentValue_; }

    engine::Signal<int> OnKnobValueChange;

protected:
    void Awake() override;

private:
    void Step(int direction);

    std::vector<std::string> optionsToCycle_;
    int currentValue_ = 0;
};
