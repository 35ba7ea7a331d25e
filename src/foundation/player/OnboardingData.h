#pragma once

#include <string>

/// The state of the first-run flow.
class OnboardingData {
public:
    /// Sent with the onboarding's analytics events.
    std::string version = "v0";
    std::string variant = "beta";

    bool IsOnboarding() const { return isOnboarding_; }
    void SetIsOnboarding(bool isOnboarding);

private:
    bool isOnboarding_ = false;
};
