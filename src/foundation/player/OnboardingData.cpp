/*
 * Logs each assignment of the onboarding flag before storing it, even when the value is unchanged.
 */
#include "foundation/player/OnboardingData.h"

#include "foundation/log/CLog.h"

void OnboardingData::SetIsOnboarding(bool isOnboarding) {
    CLog::Log("Onboarding", fmt::format("Setting IsOnboarding to {}", isOnboarding ? "True" : "False"));
    isOnboarding_ = isOnboarding;
}
