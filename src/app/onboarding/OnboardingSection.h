#pragma once

#include "app/onboarding/OnboardingStepData.h"
#include "engine/core/Math.h"
#include "ui/ItemComponent.h"

/// One page of the onboarding: a panel, what the guide says beside it, and its step for analytics.
class OnboardingSection : public ItemComponent {
public:
    struct Design {
        std::string messageKey;
        OnboardingStepData step;
        bool canShowBackButton = true;
        bool canShowAvatar = true;
        /// The message is typed out at every showing, not only the first.
        bool canReplayTypewriter = false;
        /// Laid over the scenery.
        engine::Color backgroundColor{0, 0, 0, 0.15F};
    };

    OnboardingSection(engine::Item panel, Design design)
        : ItemComponent(std::move(panel)), design_(std::move(design)) {}

    const Design& GetDesign() const { return design_; }
    /// Whether this showing types the message out. Asking uses up the one typing that `Init` grants.
    bool TakeTyping() { return std::exchange(replayEnabled_, false) || design_.canReplayTypewriter; }

    /// Whenever the onboarding view is entered.
    virtual void Init() { replayEnabled_ = true; }
    virtual void Show();
    virtual void Hide();

protected:
    /// What the step reports when the page is left.
    virtual std::string Answer() const { return ""; }

private:
    Design design_;
    bool replayEnabled_ = false;
    bool isShown_ = false;
};
