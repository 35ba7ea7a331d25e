#pragma once

#include "engine/scene/Scene.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

/// Finds scene services and data assets, and remembers what it found. Whoever needs services keeps one in a field.
class ServiceLocator {
public:
    /// The scene's first component that is a `T`, even an inactive one. Null when there is none, and from the moment
    /// the one that was found is destroyed.
    template <class T>
    T* Get() {
        if (const auto known = services_.find(typeid(T)); known != services_.end()) {
            return dynamic_cast<T*>(known->second.Get());
        }
        T* service = engine::Scene::Find<T>(engine::Inactive::Include);
        if (service) {
            services_.emplace(typeid(T), dynamic_cast<engine::Component*>(service));
        } else {
            ReportMissingService(typeid(T));
        }
        return service;
    }

    /// The data asset that `static std::optional<T> T::Load(std::string_view resourcePath)` finds, or null.
    template <class T>
    const T* Get(std::string_view resourcePath) {
        if (!assets_.contains(typeid(T))) {
            std::optional<T> asset = T::Load(resourcePath);
            if (!asset) {
                ReportMissingAsset(typeid(T));
                return nullptr;
            }
            assets_.emplace(typeid(T), std::make_shared<const T>(std::move(*asset)));
        }
        return static_cast<const T*>(assets_.at(typeid(T)).get());
    }

private:
    static void ReportMissingService(const std::type_info& type);
    static void ReportMissingAsset(const std::type_info& type);

    std::map<std::type_index, engine::Weak<engine::Component>> services_;
    std::map<std::type_index, std::shared_ptr<const void>> assets_;
};
