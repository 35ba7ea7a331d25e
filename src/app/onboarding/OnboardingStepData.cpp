/*
 * Times an onboarding step and reports it to analytics. `StartStep` stores the start time in the
 * object and `EndStep` sends it with the end time and the answer, so both must be called on the
 * same object, in that order. Outside the onboarding both do nothing.
 */
#include "app/onboarding/OnboardingStepData.h"

#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Helpers.h"

void OnboardingStepData::StartStep() {
    if (!GlobalsManager::Settings().OnboardingData.IsOnboarding())
        return;
    startTime = Helpers::GetCurrentTime();
    CLog::Log("Onboarding", fmt::format("Starting Step {} at {}", stepName, startTime));
}

void OnboardingStepData::EndStep(const std::string& answer) const {
    const OnboardingData& onboarding = GlobalsManager::Settings().OnboardingData;
    if (!onboarding.IsOnboarding())
        return;
    const int endTime = Helpers::GetCurrentTime();
    CLog::Log("Onboarding", fmt::format("Ending Step {} at {}, with answers: '{}'", stepName, endTime, answer));
    EventSystem::Raise(&IAnalyticsCallbacks::OnStepOnboarding, stepIndex, stepName, startTime, endTime, answer,
                       onboarding.version, onboarding.variant, stepId);
}

// For a step that begins and ends at the same moment.
void OnboardingStepData::CompleteStep(const std::string& answer) {
    StartStep();
    EndStep(answer);
}
