/*
 * Keeps one list of subscribers per event and walks it when the event is raised. `RegisterEvent`
 * gives each event an index, `Subscribe` lists an object under those events its class answers, and
 * `Dispatch` finds the list by index. They all share one `Bus` of bare pointers, so an object's
 * destructor has to take it off every list.
 */
#include "foundation/events/EventSystem.h"

#include "engine/core/Console.h"
#include "foundation/util/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace {

struct Event {
    const std::type_info* type;
    bool (*isAnsweredBy)(IGlobalEvent&);
    std::vector<IGlobalEvent*> subscribers;
    bool hadSubscribers = false; ///< Since the last reset.
};

// A deque does not move its elements when it grows at the end, so the `Event*` held in
// `eventsByClass` stay valid.
struct Bus {
    std::deque<Event> events;
    std::unordered_map<std::type_index, std::vector<Event*>> eventsByClass;
    unsigned resets = 0;
};

/// Never destroyed, because a static subscriber may end after everything else.
Bus& TheBus() {
    static Bus& bus = *new Bus;
    return bus;
}

// Tests the first object of a class against every event and keeps the answer for later ones. The
// key is the dynamic type at the time of the call.
const std::vector<Event*>& GetSubscriberTypes(IGlobalEvent& subscriber) {
    const auto [entry, isNewClass] = TheBus().eventsByClass.try_emplace(typeid(subscriber));
    if (isNewClass) {
        for (Event& event : TheBus().events) {
            if (event.isAnsweredBy(subscriber)) {
                entry->second.push_back(&event);
            }
        }
    }
    return entry->second;
}

} // namespace

IGlobalEvent::~IGlobalEvent() {
    for (Event& event : TheBus().events) {
        std::erase(event.subscribers, this);
    }
}

void EventSystem::Subscribe(IGlobalEvent* subscriber, ESubscribeMode mode) {
    if (!subscriber) {
        return;
    }
    for (Event* event : GetSubscriberTypes(*subscriber)) {
        auto& listed = event->subscribers;
        if (mode == ESubscribeMode::Multiple || std::ranges::find(listed, subscriber) == listed.end()) {
            listed.push_back(subscriber);
        }
        event->hadSubscribers = true;
    }
}

void EventSystem::Unsubscribe(const IGlobalEvent* subscriber) {
    for (Event& event : TheBus().events) {
        auto& listed = event.subscribers;
        if (const auto entry = std::ranges::find(listed, subscriber); entry != listed.end()) {
            listed.erase(entry);
        }
    }
}

void EventSystem::Reset() {
    for (Event& event : TheBus().events) {
        event.subscribers.clear();
        event.hadSubscribers = false;
    }
    ++TheBus().resets;
}

std::size_t EventSystem::RegisterEvent(const std::type_info& type, Matcher isAnsweredBy) {
    Bus& bus = TheBus();
    bus.events.push_back({&type, isAnsweredBy});
    // Answers worked out earlier lack the new event.
    bus.eventsByClass.clear();
    return bus.events.size() - 1;
}

void EventSystem::Dispatch(std::size_t eventIndex, const std::function<void(IGlobalEvent&)>& call) {
    const Bus& bus = TheBus();
    const Event& event = bus.events.at(eventIndex);
    // A list that has merely emptied again gives no warning.
    if (!event.hadSubscribers) {
        engine::Console::Warning(
            fmt::format("Event of type {} not found, unable to raise event!", FullTypeName(*event.type)));
        return;
    }
    // A handler may reset the bus and subscribe anew; the list's size alone would not show that.
    const unsigned resetsAtStart = bus.resets;
    // With A, B and C listed, C is called first, at position 2. If it removes B and itself,
    // position 1 is past the end and is logged, then A is called at 0.
    for (std::size_t position = event.subscribers.size(); position-- > 0 && bus.resets == resetsAtStart;) {
        if (position < event.subscribers.size()) {
            engine::Shielded([&] { call(*event.subscribers[position]); });
        } else {
            engine::Console::Error(
                fmt::format("Subscriber {} of {} left while it was being raised", position, FullTypeName(*event.type)));
        }
    }
}
