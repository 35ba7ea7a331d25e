#pragma once

#include "backend/contract/BackendService.h"
#include "foundation/events/IGlobalEvent.h"

/// Answers one group of the bus's backend requests for the `BraincloudBackendManager`. The groups are separate objects
/// because several requests share the name of a handler.
class BackendResponder : public virtual IGlobalEvent {
public:
    explicit BackendResponder(BackendService& service) : service_(service) {}

protected:
    /// The manager adds every component before it makes a responder.
    template <class Component>
    Component& Use() const {
        return *service_.Find<Component>();
    }

private:
    BackendService& service_;
};
