/*
 * Ties a page's visibility to its analytics step.
 */
#include "app/onboarding/OnboardingSection.h"

void OnboardingSection::Show() {
    Root().SetVisible(true);
    isShown_ = true;
    design_.step.StartStep();
}

void OnboardingSection::Hide() {
    Root().SetVisible(false);
    // Only a page that was showing ends its step, so repeated hiding reports nothing.
    if (std::exchange(isShown_, false))
        design_.step.EndStep(Answer());
}
