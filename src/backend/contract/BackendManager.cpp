/*
 * Fills the adopted service with its components and tracks the online flag.
 */
#include "backend/contract/BackendManager.h"

void BackendManager::Setup(std::shared_ptr<BackendService> backend,
                           std::vector<std::unique_ptr<BackendComponent>> components) {
    backend_ = std::move(backend);
    backend_->Add(std::move(components));
}

void BackendManager::SetOnline(bool isOnline) {
    // The flag changes before the callback runs, so `IsOnline` already agrees there.
    if (std::exchange(isOnline_, isOnline) != isOnline)
        CallIfSet(onConnectionStatusChange, isOnline);
}
