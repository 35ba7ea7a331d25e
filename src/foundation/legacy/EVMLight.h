#pragma once

#include "engine/core/Owner.h"

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Ostravelkin::Runtime {

enum class GameEvent {
    Special_GameSessionStarted = -1000,
    Nakama_SocketConnected = -900,
    Nakama_SocketDisconnected,
    Nakama_LoginStarted,
    Nakama_LoginSuccess,
    Nakama_LoginFail,
    Nakama_ReceivedMatchState,
};

/// A bus of named topics whose listeners are plain callables. Invoking a topic calls only those of its listeners that
/// take and give the types it was invoked with.
class EVMLight {
public:
    /// A listener is identified by its target, which may be absent, and the name of its operation. It is not called
    /// once its target is gone.
    template <class Signature>
    struct Listener {
        engine::Owner* target = nullptr;
        std::string name;
        std::function<Signature> call;
    };

    using CustomDelegate = Listener<void()>;
    template <class T>
    using CustomDelegateOf = Listener<void(T)>;
    template <class Result, class... Argument>
    using CustomFunction = Listener<Result(Argument...)>;

    /// One action for each subscription of a component that does not outlive its scene; each undoes its subscription.
    static inline std::vector<engine::Action> ListenersToRemoveOnSceneSwitch;

    template <class Signature>
    static void SubscribeTo(GameEvent topic, const Listener<Signature>& listener) {
        Add(topic, listener.target, listener.name, listener.call);
    }

    template <class Signature>
    static void UnSubscribeBy(GameEvent topic, const Listener<Signature>& listener) {
        Remove(topic, listener.target, listener.name);
    }

    template <class Signature>
    static bool ListenerExists(GameEvent topic, const Listener<Signature>& listener) {
        return Has(topic, listener.target, listener.name);
    }

    /// Calls the listeners in the order they subscribed.
    static void Invoke(GameEvent topic);

    /// The same with an argument, a result or both. The result is the last listener's, or empty when there is none.
    template <class Result = void, class... Argument>
    static Result Invoke(GameEvent topic, Argument... argument) {
        std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
        VisitListeners(topic, [&](const std::any& stored) {
            if (const auto* call = std::any_cast<std::function<Result(Argument...)>>(&stored)) {
                if constexpr (std::is_void_v<Result>) {
                    (*call)(argument...);
                } else {
                    result = (*call)(argument...);
                }
            }
        });
        return static_cast<Result>(result);
    }

private:
    static void Add(GameEvent topic, engine::Owner* target, const std::string& name, std::any call);
    static void Remove(GameEvent topic, const engine::Owner* target, const std::string& name);
    static bool Has(GameEvent topic, const engine::Owner* target, const std::string& name);
    static void VisitListeners(GameEvent topic, const std::function<void(const std::any&)>& visit);
};

} // namespace Ostravelkin::Runtime
