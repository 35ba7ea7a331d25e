#pragma once

#include "app/onboarding/OnboardingStepData.h"
#include "ui/views/ViewBase.h"

/// The first thing that a new player sees: the terms and the privacy policy, to read and to accept.
class TermsOfServiceScreen : public ViewBase {
public:
    TermsOfServiceScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

protected:
    void AwakeScreen() override;

private:
    OnboardingStepData step_{.stepName = "Terms", .stepIndex = "1", .stepId = "terms"};
};
