/*
 * Counts a label up or down in whole steps on a repeating timer. `Setup` stores the range and the
 * text around the number, the start call works out the step, and each tick moves the value and
 * rewrites the label until the end is reached.
 */
#include "ui/rewards/CounterAnimator.h"

#include "foundation/util/Util.h"

#include <algorithm>
#include <cmath>

void CounterAnimator::Setup(int startValue, int endValue, std::string suffix, std::string prefix,
                            bool numberSeparator) {
    Stop();
    startValue_ = startValue;
    endValue_ = endValue;
    suffix_ = std::move(suffix);
    prefix_ = std::move(prefix);
    numberSeparator_ = numberSeparator;
}

void CounterAnimator::StartAnimationCoinsCounter(float delay) {
    Stop();
    currentValue_ = startValue_;
    if (startValue_ == endValue_)
        return;
    const long long ticks = std::max(std::llround(Duration / kStepSeconds), 1LL);
    // At 1 second there are 40 ticks. A difference of 400 moves by 10; one of 100 moves by 2, as
    // the division rounds down, and so takes 50 ticks.
    stepValue_ = std::max(std::abs(endValue_ - startValue_) / ticks, 1LL);
    ticking_ = InvokeRepeating("AnimationCounterCoinWin", delay, kStepSeconds, [this] { AnimationCounterCoinWin(); });
}

void CounterAnimator::AnimationCounterCoinWin() {
    // The clamp gives the step its sign and shortens the last one, so the value lands exactly on
    // the end.
    currentValue_ += std::clamp(endValue_ - currentValue_, -stepValue_, stepValue_);
    if (currentValue_ == endValue_)
        Stop();
    const std::string number =
        numberSeparator_ ? Util::InserThousandInToString(currentValue_) : std::to_string(currentValue_);
    label_.SetMarkup(prefix_ + number + suffix_);
}
