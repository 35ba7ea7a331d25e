/*
 * Keeps a list of subscriptions for each topic and calls them on request, with the callables
 * stored as `std::any`. `Add` and `Remove` match a subscription by target and name, while the
 * templates in the header pass `VisitListeners` a visitor that picks out the callables of the
 * right signature. A subscription whose target ends with its scene also leaves an undo action in
 * `ListenersToRemoveOnSceneSwitch`.
 */
#include "foundation/legacy/EVMLight.h"

#include "engine/core/Console.h"
#include "foundation/legacy/SingletonBehaviour.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Ostravelkin::Runtime {
namespace {

// The bare pointer serves as identity and the weak one tells whether the target still exists. Both
// are needed, because an empty weak pointer alone could mean either a target that is gone or a
// listener that never had one.
struct Subscription {
    const engine::Owner* target;
    engine::Weak<engine::Owner> liveTarget;
    std::string name;
    std::any call;

    bool IsAlive() const { return !target || liveTarget; }
    // Asking for a live target keeps a new object at a reused address from being taken for the old
    // one.
    bool Is(const engine::Owner* otherTarget, const std::string& otherName) const {
        return target == otherTarget && name == otherName && IsAlive();
    }
};

std::map<GameEvent, std::vector<Subscription>> eventCollection;

const char* TopicName(GameEvent topic) {
    switch (topic) {
    case GameEvent::Special_GameSessionStarted: return "Special_GameSessionStarted";
    case GameEvent::Nakama_SocketConnected: return "Nakama_SocketConnected";
    case GameEvent::Nakama_SocketDisconnected: return "Nakama_SocketDisconnected";
    case GameEvent::Nakama_LoginStarted: return "Nakama_LoginStarted";
    case GameEvent::Nakama_LoginSuccess: return "Nakama_LoginSuccess";
    case GameEvent::Nakama_LoginFail: return "Nakama_LoginFail";
    case GameEvent::Nakama_ReceivedMatchState: return "Nakama_ReceivedMatchState";
    }
    return "?";
}

/// Only a listener without argument and result also counts as kept when the root of its tree is.
bool EndsWithItsScene(const engine::Owner* target, bool askRoot) {
    // An absent target fails the cast too, so `Add` can use `target` freely once this function has
    // returned true.
    const auto* component = dynamic_cast<const engine::Component*>(target);
    if (!component || component->Object().Get<DoNotDestroy>()) {
        return false;
    }
    const engine::SceneObject* root = &component->Object();
    while (root->Parent()) {
        root = root->Parent();
    }
    return !askRoot || !root->Get<DoNotDestroy>();
}

} // namespace

void EVMLight::Add(GameEvent topic, engine::Owner* target, const std::string& name, std::any call) {
    // The callable is not compared: a second listener with the same target and name is refused
    // even if its signature differs.
    if (Has(topic, target, name)) {
        engine::Console::Warning(
            fmt::format("Listener to Add: {} to this topic: {} already registered\n", name, TopicName(topic)));
        return;
    }
    if (EndsWithItsScene(target, call.type() == typeid(engine::Action))) {
        ListenersToRemoveOnSceneSwitch.push_back(target->Guard([=] { Remove(topic, target, name); }));
    }
    // The target goes in twice, as the bare pointer and as the weak one.
    eventCollection[topic].push_back({target, target, name, std::move(call)});
}

void EVMLight::Remove(GameEvent topic, const engine::Owner* target, const std::string& name) {
    const auto listeners = eventCollection.find(topic);
    if (listeners == eventCollection.end()) {
        engine::Console::Warning(fmt::format("Topic not found for the Listener to Remove: {}\n", name));
    } else if (std::erase_if(listeners->second, [&](const Subscription& s) { return s.Is(target, name); }) == 0) {
        engine::Console::Warning(
            fmt::format("Listener to Remove: {} {} not found\n", target ? FullTypeName(typeid(*target)) : "", name));
    }
}

bool EVMLight::Has(GameEvent topic, const engine::Owner* target, const std::string& name) {
    const auto listeners = eventCollection.find(topic);
    return listeners != eventCollection.end() &&
           std::ranges::any_of(listeners->second, [&](const Subscription& s) { return s.Is(target, name); });
}

// Topics without listeners are dealt with here as plain information, before `VisitListeners` would
// report them as a warning or an error.
void EVMLight::Invoke(GameEvent topic) {
    const auto listeners = eventCollection.find(topic);
    if (listeners == eventCollection.end()) {
        engine::Console::Info(fmt::format("{} Called with no Listeners", TopicName(topic)));
    } else if (listeners->second.empty()) {
        engine::Console::Info(fmt::format("Topic found = {} but  no delegates attached\n", TopicName(topic)));
    } else {
        engine::Console::Info(fmt::format("{} Called", TopicName(topic)));
        // The explicit `<void>` selects the template; without it this function would call itself.
        Invoke<void>(topic);
    }
}

void EVMLight::VisitListeners(GameEvent topic, const std::function<void(const std::any&)>& visit) {
    const auto listeners = eventCollection.find(topic);
    if (listeners == eventCollection.end()) {
        engine::Console::Warning(fmt::format("Topic: {} not found, cannot invoke it\n", TopicName(topic)));
        return;
    }
    if (listeners->second.empty()) {
        engine::Console::Error("Topic found but  no delegates attached\n");
        return;
    }
    // The walk uses the copy, so a listener added meanwhile waits for the next call, and one
    // removed meanwhile is still called if its target lives.
    const std::vector<Subscription> subscriptions = listeners->second; // A listener may change the list.
    for (const Subscription& subscription : subscriptions) {
        // Checked just before each call, since an earlier listener may have destroyed this target.
        if (subscription.IsAlive()) {
            visit(subscription.call);
        }
    }
}

} // namespace Ostravelkin::Runtime
