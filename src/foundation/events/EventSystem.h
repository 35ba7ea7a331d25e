#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

/// The app-wide publish/subscribe bus. It owns none of its subscribers.
///
///     EventSystem::Subscribe(this);
///     EventSystem::Raise(&IShopOpenerCallback::OpenShop, "GEM");
class EventSystem {
public:
    enum class ESubscribeMode {
        Multiple, ///< Lists the subscriber again even when it is listed already.
        Single,   ///< Leaves alone a list that already holds the subscriber.
    };

    /// Lists the subscriber under every event that its class answers. Called from the constructor of a base class,
    /// it sees only the events of that base.
    static void Subscribe(IGlobalEvent* subscriber, ESubscribeMode mode = ESubscribeMode::Multiple);

    /// Undoes one `Subscribe`.
    static void Unsubscribe(const IGlobalEvent* subscriber);

    /// Calls `action(T&)` on every subscriber of `T`, the latest first. An exception ends only the call that threw it.
    ///
    /// The walk goes by position: subscribers added meanwhile are not called, and a handler that removes an earlier
    /// subscriber shifts the positions still to be visited. A `Reset` ends the walk.
    template <class T, class Action>
    static void Raise(Action&& action) {
        static_assert(std::is_base_of_v<IGlobalEvent, T>, "an event derives virtually from IGlobalEvent");
        Dispatch(kEventIndex<T>, [&action](IGlobalEvent& subscriber) {
            // Fails for a subscriber that is partway through its destructors.
            if (auto* handler = dynamic_cast<T*>(&subscriber)) {
                action(*handler);
            }
        });
    }

    /// Calls one handler, with the same arguments, on every subscriber of its event.
    template <class T, class... Parameters, class... Arguments>
    static void Raise(void (T::*handler)(Parameters...), Arguments&&... arguments) {
        Raise<T>([&](T& subscriber) { (subscriber.*handler)(arguments...); });
    }

    /// Forgets every subscription.
    static void Reset();

private:
    using Matcher = bool (*)(IGlobalEvent&);

    static std::size_t RegisterEvent(const std::type_info& type, Matcher isAnsweredBy);
    static void Dispatch(std::size_t eventIndex, const std::function<void(IGlobalEvent&)>& call);

    template <class T>
    static bool Answers(IGlobalEvent& subscriber) {
        return dynamic_cast<T*>(&subscriber) != nullptr;
    }

    /// Every event that the program raises anywhere registers itself here before `main`, which is how `Subscribe`
    /// finds a class's events without being told.
    template <class T>
    static inline const std::size_t kEventIndex = RegisterEvent(typeid(T), &Answers<T>);
};
