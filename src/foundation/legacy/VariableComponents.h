#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"
#include "foundation/data/BaseVariable.h"

#include <memory>

/// Holds the moment that something counts down to.
class Countdown : public engine::Component {
public:
    std::shared_ptr<DateTimeVariable> destination;
};

/// Shows a variable in a label while it is enabled.
class TestCounter : public engine::Component {
public:
    TestCounter(engine::Label counter, std::shared_ptr<IntVariable> variable)
        : counter_(std::move(counter)), variable_(std::move(variable)) {}

    void IncreaseCounter() { variable_->SetValue(variable_->Value() + 1); }

protected:
    void OnEnable() override {
        variable_->AddListener(*this, [this] { UpdateValue(); });
        UpdateValue();
    }

    void OnDisable() override { variable_->RemoveListener(*this); }

private:
    void UpdateValue() const { counter_.SetText(std::to_string(variable_->Value())); }

    engine::Label counter_;
    std::shared_ptr<IntVariable> variable_;
};
