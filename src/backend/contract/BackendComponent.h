#pragma once

#include "engine/core/Owner.h"

class BackendService;

/// One group of operations of a `BackendService`.
class BackendComponent : public engine::Owner {
protected:
    /// The service that the component has been added to.
    BackendService& Service() const { return *service_; }

private:
    friend class BackendService;

    BackendService* service_ = nullptr;
};
