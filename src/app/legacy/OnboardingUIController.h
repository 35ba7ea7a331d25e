#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "ui/topbar/TopBar.h"

/// Lets a view show something only during the first run, and put it away once afterwards.
class OnboardingUIController : public engine::Component, public IOnboardingUI {
public:
    /// Arms the controller if the first run is under way.
    void CheckForOnboarding();
    /// Emits one of the two signals while armed; the end disarms it.
    void UpdateUI() override;

    engine::Signal<> OnOnboardingStarted;
    engine::Signal<> OnOnboardingEnded;

private:
    void Log(const char* news) const;

    bool isEnabled_ = false;
};
