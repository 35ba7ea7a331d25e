/*
 * Queues events and channel closes in one list, which Release hands to the sinks in order. Until
 * then a failed call can take its own events back with DiscardFrom, using the HeldCount from its
 * start.
 */
#include "server/core/Events.h"

#include "server/Server.h"
#include "server/core/Sessions.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace server {

Event MakeEvent(const char* service, const char* operation, Json data) {
    return std::make_shared<const std::string>(
        Dump({{"service", service}, {"operation", operation}, {"data", std::move(data)}}));
}

void Events::Send(const Session& session, const Event& event) {
    if (!session.channel)
        return;
    // An empty cause is the server itself, whose events, like the player's own, are held even for
    // a device that is behind.
    const bool fromOthers = !cause_.empty() && cause_ != session.playerId;
    if (!fromOthers || !IsBehind(session))
        held_.push_back({session.channel, event, fromOthers});
}

bool Events::IsBehind(const Session& session) {
    return session.channel && session.channel->UnsentFromOthers() > kMostUnsentFromOthers;
}

void Events::Send(const std::string& playerId, Edition edition, const Event& event) {
    for (const Session* session : sessions_.OfPlayer(playerId))
        if (session->edition == edition)
            Send(*session, event);
}

void Events::Close(std::shared_ptr<EventSink> sink) {
    held_.push_back({std::move(sink), nullptr});
}

void Events::DiscardFrom(std::size_t count) {
    const auto first = held_.begin() + static_cast<std::ptrdiff_t>(count);
    // Closes have a null event and survive, so a channel is still closed when the call that asked
    // for it fails.
    held_.erase(std::remove_if(first, held_.end(), [](const Held& held) { return held.event != nullptr; }),
                held_.end());
}

void Events::Release() {
    // The list is emptied before the first sink is called, so anything queued meanwhile waits for
    // the next Release.
    for (const Held& held : std::exchange(held_, {})) {
        if (held.event && held.fromOthers)
            held.sink->SendFromOthers(held.event);
        else if (held.event)
            held.sink->Send(held.event);
        else
            held.sink->Close();
    }
}

} // namespace server
