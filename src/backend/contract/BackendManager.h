#pragma once

#include "backend/contract/BackendService.h"
#include "cardtable/match/CurrentInstance.h"
#include "foundation/startup/CInitialiser.h"

/// The start-up step that holds the backend service and the flag that says whether the app plays online.
class BackendManager : public CInitialiser, public CurrentInstance<BackendManager> {
public:
    /// Null until the step has run.
    BackendService* Backend() const { return backend_.get(); }
    /// Adopts the service and adds the components to it.
    void Setup(std::shared_ptr<BackendService> backend, std::vector<std::unique_ptr<BackendComponent>> components = {});

    bool IsOnline() const { return isOnline_; }
    /// A change is reported to `onConnectionStatusChange`.
    void SetOnline(bool isOnline);

    std::function<void(bool)> onConnectionStatusChange;

private:
    std::shared_ptr<BackendService> backend_;
    bool isOnline_ = true;
};
