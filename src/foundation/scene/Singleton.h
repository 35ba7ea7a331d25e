#pragma once

#include "engine/scene/Scene.h"
#include "foundation/util/TypeName.h"

namespace Utilities {

/// The base of a scene service that exists once and is made on demand; `T` is the derived class. A service that
/// should simply read as absent when it is gone keeps a static `engine::Weak` to itself instead.
template <class T>
class Singleton : public engine::Component {
public:
    /// With `dontDestroy`, the instance leaves its parent and outlives its scene.
    explicit Singleton(bool dontDestroy = false) : dontDestroy_(dontDestroy) {}

    /// The registered instance, else an active one from the scene, else a new one on an object of its own.
    static T& Instance() {
        if (!instance_) {
            T* found = engine::Scene::Find<T>();
            instance_ = found ? found : &engine::Scene::Create(SimpleTypeName(typeid(T))).template Add<T>();
        }
        return static_cast<T&>(*instance_);
    }

    /// The registered instance or null, for callers that must not make one, such as those that are being destroyed.
    static T* Existing() { return static_cast<T*>(instance_.Get()); }

protected:
    /// Registers this component, or destroys its object when another is registered. Overrides call this first.
    void Awake() override {
        if (instance_ && instance_.Get() != this) {
            Object().Destroy();
            return;
        }
        instance_ = this;
        if (dontDestroy_) {
            engine::Scene::KeepAcrossLoads(Object());
        }
    }

private:
    static inline engine::Weak<engine::Component> instance_;

    bool dontDestroy_;
};

} // namespace Utilities
