/*
 * Drives start-up as a relay: activating a step runs its `Init`, the step's `Done` calls
 * `Continue`, and that activates the next step until none is left. `currentInitialiser_` is the
 * index of the running step and also the count of finished ones.
 */
#include "foundation/startup/DataInitialiser.h"

#include "engine/scene/SceneObject.h"
#include "foundation/log/CLog.h"

namespace {

engine::Weak<DataInitialiser> instance;

} // namespace

DataInitialiser* DataInitialiser::Instance() {
    return instance.Get();
}

void DataInitialiser::Awake() {
    instance = this;
    if (autoStart_) {
        Init();
    }
}

void DataInitialiser::Init() {
    initialisers_.clear();
    currentInitialiser_ = 0;
    for (CInitialiser* step : Object().GetAllInChildren<CInitialiser>(engine::Inactive::Include)) {
        // The search also reaches deeper objects, so this test leaves out the steps of nested
        // chains, which collect their own.
        if (step->Object().Parent() == &Object()) {
            step->SetRequest({this, *this});
            initialisers_.emplace_back(step);
        }
    }
    if (!initialisers_.empty()) {
        ActivateCurrentStep();
    }
}

void DataInitialiser::Continue(int errorCode, const std::string& errorMessage) {
    // Raised before the log line, so the first of three steps reads as phase 1/3.
    ++currentInitialiser_;
    CLog::Log("Game", fmt::format("Initialization phase {}/{}. Error code: {}, Error message: {}", currentInitialiser_,
                                  initialisers_.size(), errorCode, errorMessage));
    OnStep.Emit();
    if (currentInitialiser_ < initialisers_.size()) {
        CLog::Log("Game", "Next step...");
        ActivateCurrentStep();
    } else {
        CLog::Log("Game", "Initialization completed.");
        OnInitialisationComplete.Emit();
    }
}

void DataInitialiser::ActivateCurrentStep() {
    if (CInitialiser* step = initialisers_[currentInitialiser_].Get()) {
        step->Object().SetActive(true);
    } else {
        // Counts the lost step as finished with error -1, so the chain still goes on.
        Continue(-1, "The step was destroyed before its turn");
    }
}
