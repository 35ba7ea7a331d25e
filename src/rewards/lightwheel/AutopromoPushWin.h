#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/AccountEvents.h"

/// The action of the banner that advertises the light wheel.
class AutopromoPushWin : public engine::Component, public IBackendDataLoaded {
public:
    /// Reloads the account, so that the step and the countdown are fresh, and then opens the wheel.
    void GotoPushWin();

    void OnDataLoaded() override;
};
