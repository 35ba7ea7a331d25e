#pragma once

#include "engine/core/Signal.h"
#include "foundation/events/StartupEvents.h"
#include "foundation/events/Subscribed.h"
#include "foundation/startup/CInitialiser.h"

#include <vector>

/// A start-up chain: activates the steps on its direct children one at a time, in sibling order.
class DataInitialiser : public SubscribedComponent, public IDataInitialiserRequest {
public:
    /// With `autoStart` the chain starts as it wakes, so its steps must exist by then.
    explicit DataInitialiser(bool autoStart = true) : autoStart_(autoStart) {}

    /// The chain that woke last; null once it is gone.
    static DataInitialiser* Instance();

    /// Collects the steps and activates the first. A chain without steps never completes.
    void Init();

    void Initialise() override { Init(); }
    void Continue(int errorCode, const std::string& errorMessage) override;

    engine::Signal<> OnStep;
    engine::Signal<> OnInitialisationComplete;

protected:
    void Awake() override;

private:
    void ActivateCurrentStep();

    bool autoStart_;
    std::vector<engine::Weak<CInitialiser>> initialisers_;
    std::size_t currentInitialiser_ = 0;
};
