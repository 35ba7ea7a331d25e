/*
 * Keeps an index into a list of text keys, shows the chosen key and emits the index after each
 * step.
 */
#include "ui/choices/TextCycler.h"

void TextCycler::Awake() {
    Find<engine::Button>("next").OnClick(*this, [this] { Next(); });
    Find<engine::Button>("previous").OnClick(*this, [this] { Previous(); });
    SetInitialState(currentValue_);
}

void TextCycler::SetInitialState(int value) {
    const int count = static_cast<int>(optionsToCycle_.size());
    if (count == 0)
        return;
    // `%` keeps the sign in C++, hence the second round: with three options, -1 becomes -1 + 3 =
    // 2, and 3 becomes 0.
    currentValue_ = (value % count + count) % count;
    Find<engine::Label>("option").SetKey(optionsToCycle_[static_cast<std::size_t>(currentValue_)]);
}

void TextCycler::Step(int direction) {
    SetInitialState(currentValue_ + direction);
    OnKnobValueChange.Emit(currentValue_);
}
