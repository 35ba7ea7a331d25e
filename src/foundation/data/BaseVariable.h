#pragma once

#include "engine/core/Signal.h"

#include <chrono>
#include <string>

/// One value that tells its listeners whenever it is set, even to what it already held.
template <class T>
class BaseVariable {
public:
    const T& Value() const { return value_; }

    void SetValue(T value) {
        value_ = std::move(value);
        onValueChanged_.Emit();
    }

    /// The callback lasts until `listener` is removed or destroyed.
    void AddListener(const engine::Owner& listener, engine::Action callback) {
        onValueChanged_.Connect(listener, std::move(callback));
    }

    void RemoveListener(const engine::Owner& listener) { onValueChanged_.Disconnect(listener); }

    /// Empties the value without telling anyone.
    void Reset() { value_ = T{}; }

private:
    T value_{};
    engine::Signal<> onValueChanged_;
};

using BoolVariable = BaseVariable<bool>;
using IntVariable = BaseVariable<int>;
using FloatVariable = BaseVariable<float>;
using StringVariable = BaseVariable<std::string>;
using DateTimeVariable = BaseVariable<std::chrono::system_clock::time_point>;
