#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/AccountEvents.h"

/// Brings the home page's gold countdown into step with the next account that is loaded.
class HomePagePushWinTimerHandler : public engine::Component, public IBackendDataLoaded {
public:
    /// Waits for one more load, as a change of login brings.
    void RenewEventSystemSubscription();

    void OnDataLoaded() override;

protected:
    void Awake() override { RenewEventSystemSubscription(); }
};
