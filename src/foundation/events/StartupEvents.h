#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <string>

/// A start-up chain, as its steps see it.
struct IDataInitialiserRequest : virtual IGlobalEvent {
    /// Starts the chain, or starts it over.
    virtual void Initialise() = 0;
    /// The running step has ended.
    virtual void Continue(int errorCode, const std::string& errorMessage) = 0;
};

/// Start-up has run to its end.
struct IDataInitialiserResponse : virtual IGlobalEvent {
    virtual void InitialisationComplete() = 0;
};
