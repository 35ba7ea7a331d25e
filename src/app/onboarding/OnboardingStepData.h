#pragma once

#include <string>

/// Times one step of the first run and reports it to analytics. It does nothing outside the first run.
struct OnboardingStepData {
    void StartStep();
    void EndStep(const std::string& answer = "") const;
    /// Starts and ends it at once.
    void CompleteStep(const std::string& answer = "");

    std::string stepName = "Name";
    std::string stepIndex = "0";
    std::string stepId = "0";
    int startTime = 0;
};
