#pragma once

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "foundation/util/TypeName.h"

namespace Ostravelkin::Runtime {

/// The base of a component that exists once and is neither searched for nor made on demand; `T` is the derived class.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() { return static_cast<T*>(instance_.Get()); }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    /// Becomes the instance, or destroys this component when there is another.
    void Register() {
        if (instance_ && instance_.Get() != this) {
            engine::Console::Error("More than one singleton object of type " + SimpleTypeName(typeid(T)) + " exists.");
            Destroy();
        } else {
            instance_ = this;
        }
    }

protected:
    void Awake() override { Register(); }

    void OnEnable() override {
        if (!instance_) {
            Register();
        }
    }

    void OnDestroy() override {
        if (instance_.Get() == this) {
            instance_ = nullptr;
        }
    }

private:
    static inline engine::Weak<engine::Component> instance_;
};

template <class T>
using Singleton = SingletonBehaviour<T>;

/// Lets its object outlive its scene.
class DoNotDestroy : public engine::Component {
protected:
    void Awake() override { engine::Scene::KeepAcrossLoads(Object()); }
};

struct GameDataSettings {};

class GameDataManager : public SingletonBehaviour<GameDataManager> {
public:
    GameDataSettings clientData;
};

} // namespace Ostravelkin::Runtime
