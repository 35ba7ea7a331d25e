#pragma once

#include "backend/contract/BackendComponent.h"
#include "backend/contract/BackendDataConverter.h"
#include "backend/contract/ResponseType.h"

#include <string>
#include <typeinfo>
#include <vector>

struct MigrationData;

/// The abstract face of the online service: a set of components, found by type.
class BackendService : public engine::Owner {
public:
    virtual bool IsAvailable() const = 0;
    /// Ends the login, for a logout or a full reload.
    virtual void Reset() = 0;
    /// Carries over a player of the previous backend.
    virtual void MigrateData(const std::string& playerId, RecordCallback<MigrationData> onDone) = 0;
    virtual void DeleteAccount(StatusCallback onActionStatus) = 0;

    /// Available, with a player logged in.
    bool IsLoggedIn() const;

    void Add(std::unique_ptr<BackendComponent> component);
    void Add(std::vector<std::unique_ptr<BackendComponent>> components);

    /// The first component that is a `T`; logs and gives null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        LogMissing(typeid(T));
        return nullptr;
    }

    /// Turns the components' replies into records; set by whoever builds the service.
    std::unique_ptr<BackendDataConverter> converter;

private:
    static void LogMissing(const std::type_info& type);

    std::vector<std::unique_ptr<BackendComponent>> components_;
};

/// The service of the scene's `BackendManager`; null before that start-up step has run.
BackendService* CurrentBackend();

/// A component of the current service, or null:
///
///     if (auto* data = FindBackendComponent<BackendDataManipulator>())
///         data->GetProducts(...);
template <class T>
T* FindBackendComponent() {
    const BackendService* service = CurrentBackend();
    return service ? service->Find<T>() : nullptr;
}
