/*
 * Ties components to their service and answers questions that depend on finding one by type, here
 * or through the current manager.
 */
#include "backend/contract/BackendService.h"

#include "backend/contract/BackendManager.h"
#include "backend/contract/components/BackendAuthenticator.h"
#include "engine/core/Console.h"
#include "foundation/util/TypeName.h"

bool BackendService::IsLoggedIn() const {
    // A service without an authenticator counts as logged out, and the lookup logs the miss.
    const auto* authenticator = Find<BackendAuthenticator>();
    return IsAvailable() && authenticator && authenticator->IsAuthenticated();
}

void BackendService::Add(std::unique_ptr<BackendComponent> component) {
    // Set before the component can be found, because `Service()` dereferences this pointer.
    component->service_ = this;
    components_.push_back(std::move(component));
}

void BackendService::Add(std::vector<std::unique_ptr<BackendComponent>> components) {
    for (auto& component : components)
        Add(std::move(component));
}

void BackendService::LogMissing(const std::type_info& type) {
    engine::Console::Info("BACKEND SERVICE: Could not find Component of Type " + SimpleTypeName(type));
}

BackendService* CurrentBackend() {
    const BackendManager* manager = BackendManager::Current();
    // Null without a manager, and also before its `Setup`.
    return manager ? manager->Backend() : nullptr;
}
