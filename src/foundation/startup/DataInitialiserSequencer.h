#pragma once

#include "foundation/startup/DataInitialiser.h"

/// A step that runs a nested chain, which must have `autoStart` off. A `CompleteBootstrap` ends the step.
class DataInitialiserSequencer : public CInitialiser {
public:
    explicit DataInitialiserSequencer(DataInitialiser& nestedChain) : dataInitialiser_(nestedChain) {}

    DataInitialiser& NestedChain() const { return *dataInitialiser_; }

    void Init() override { dataInitialiser_->Init(); }

private:
    engine::Weak<DataInitialiser> dataInitialiser_;
};
