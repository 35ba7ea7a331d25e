#pragma once

#include "engine/core/Owner.h"
#include "engine/views/Item.h"

/// The splash screen's bar, which eases from 0 towards 1 in steps.
class LoadingBar : private engine::Owner {
public:
    explicit LoadingBar(engine::Item bar) : bar_(std::move(bar)) {}

    /// Leaves room for that many steps, the login and the final stretch.
    void ExpectViews(int count);
    void Step();
    /// Fills it, and calls back once the player has seen it full.
    void Finish(engine::Action onFull);
    void Hide() const { bar_.SetVisible(false); }

private:
    engine::Routine Fill(engine::Action onFull);

    engine::Item bar_;
    float fillStep_ = 0.8F;
    float fillTarget_ = 0;
    float value_ = 0;
};
