#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

/// Counts a label from one number to another, never past it.
class CounterAnimator : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.025F;

    explicit CounterAnimator(engine::Label label) : label_(std::move(label)) {}

    /// Also ends a running count. The suffix and the prefix are markup.
    void Setup(int startValue, int endValue, std::string suffix = "", std::string prefix = "",
               bool numberSeparator = true);
    /// Leaves the label alone when there is nothing to count.
    void StartAnimationCoinsCounter(float delay = 0);
    void AnimationCounterCoinWin();
    void Stop() { ticking_.Stop(); }

    /// In seconds. A small difference is counted in ones, and takes as long as that does.
    float Duration = 1;

private:
    engine::Label label_;
    std::string suffix_;
    std::string prefix_;
    bool numberSeparator_ = true;
    long long startValue_ = 0;
    long long endValue_ = 0;
    long long stepValue_ = 0;
    long long currentValue_ = 0;
    engine::Task ticking_;
};
