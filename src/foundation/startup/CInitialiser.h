#pragma once

#include "engine/core/Console.h"
#include "engine/scene/Component.h"
#include "foundation/events/StartupEvents.h"

#include <string>

/// One step of start-up. It sits on an inactive child of a `DataInitialiser`, which activates it in its turn; `Init`
/// then runs, and must lead to exactly one `Done` on every path.
class CInitialiser : public engine::Component {
public:
    virtual void Init() {}

    /// Ends the step. An error is logged, but never stops the chain.
    void Done(int errorCode = 0, std::string errorMessage = "");
    /// Hands the last result to the chain again; an exception from the chain is logged and goes no further.
    void DoneWithDelay();

    /// Names the chain that owns this step.
    void SetRequest(engine::Weak<IDataInitialiserRequest> chain) { initialiser_ = std::move(chain); }

protected:
    /// Runs `Init`.
    void Awake() override { Init(); }

    /// Calls `action(T&)` on the owning chain if it is a `T`, and logs any exception.
    template <class T, class Action>
    void RaiseContinue(Action action) {
        if (auto* chain = dynamic_cast<T*>(initialiser_.Get())) {
            engine::Shielded([&] { action(*chain); });
        }
    }

private:
    engine::Weak<IDataInitialiserRequest> initialiser_;
    int errorCode_ = 0;
    std::string errorMessage_;
};
