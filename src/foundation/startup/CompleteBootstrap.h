#pragma once

#include "foundation/startup/DataInitialiserSequencer.h"

/// Announces the end of start-up when a sequencer's nested chain completes.
class CompleteBootstrap : public engine::Component {
public:
    /// Listens to the sequencer's nested chain from now on.
    explicit CompleteBootstrap(DataInitialiserSequencer& sequencer);

    /// Raises `IDataInitialiserResponse`, then ends the sequencer's step.
    void OnComplete();

private:
    engine::Weak<DataInitialiserSequencer> sequencer_;
};
