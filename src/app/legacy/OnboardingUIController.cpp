/*
 * Tells a view through signals whether the first run is still going on. UpdateUI stays silent
 * until CheckForOnboarding has armed it.
 */
#include "app/legacy/OnboardingUIController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

void OnboardingUIController::CheckForOnboarding() {
    if (!GlobalsManager::Settings().OnboardingData.IsOnboarding())
        return;
    Log("Activating Onboarding UI Controller");
    isEnabled_ = true;
}

void OnboardingUIController::UpdateUI() {
    if (!isEnabled_)
        return;
    // Updated before the signal is chosen, so the first update after the end emits
    // OnOnboardingEnded and later ones return above.
    isEnabled_ = GlobalsManager::Settings().OnboardingData.IsOnboarding();
    Log(isEnabled_ ? "is Starting the Onboarding" : "is Ending the Onboarding");
    (isEnabled_ ? OnOnboardingStarted : OnOnboardingEnded).Emit();
}

void OnboardingUIController::Log(const char* news) const {
    CLog::Log("Onboarding", fmt::format("{} {}", Object().Name(), news));
}
